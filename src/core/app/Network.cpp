/*
 * Creates the manager on first use and watches it through a guarded pointer, so a destroyed one is
 * replaced on the next call.
 */
#include "app/Network.h"

#include <QNetworkAccessManager>
#include <QPointer>

namespace {
QPointer<QNetworkAccessManager> current;
}

QNetworkAccessManager *Network::manager()
{
    if (!current) {
        current = new QNetworkAccessManager();
        current->setTransferTimeout(TRANSFER_TIMEOUT_MS);
    }
    return current;
}

void Network::setManager(QNetworkAccessManager *manager)
{
    current = manager;
}
