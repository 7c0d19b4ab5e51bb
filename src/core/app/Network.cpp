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
        // Documents are small; a request that has not finished in 20 s is treated as failed.
        current->setTransferTimeout(20000);
    }
    return current;
}

void Network::setManager(QNetworkAccessManager *manager)
{
    current = manager;
}
