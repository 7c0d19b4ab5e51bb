/*
 * Hands out one shared access manager, compares the origins of two addresses and sets limits on a
 * running reply. manager creates the shared object on first use unless setManager has put one in
 * place. guard only connects handlers, so it has to be called for each reply, before its signals
 * arrive.
 */
#include "foundation/Network.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcNetwork, "vendolo.network", QtWarningMsg)

namespace {
// Becomes null when the manager is deleted elsewhere, so the next manager() call creates a new one
// instead of returning a dangling pointer.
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

bool Network::sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto defaultPort = [](const QUrl &url) {
        return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && defaultPort(a) == defaultPort(b);
}

void Network::guard(QNetworkReply *reply, int deadlineMs, qint64 maxBytes,
                    std::function<bool(const QUrl &target)> mayRedirect)
{
    // The time-out of the request itself is an inactivity timer that every byte restarts; this
    // deadline is not.
    QTimer::singleShot(deadlineMs, reply, [reply] {
        if (reply->isRunning()) {
            qCDebug(lcNetwork) << "deadline passed" << reply->url().toString();
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A reply that announces no length passes here; the count of received bytes below still
        // stops it.
        if (length.isValid() && length.toLongLong() > maxBytes) {
            qCDebug(lcNetwork) << "announced length over the cap" << reply->url().toString() << length.toLongLong();
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        // An unknown total is reported as -1 and never exceeds the cap.
        if (received > maxBytes || total > maxBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, mayRedirect](const QUrl &target) {
        if (mayRedirect && mayRedirect(target)) {
            // Under the user-verified redirect policy the reply waits for this signal before
            // following; without a mayRedirect function every redirect is refused.
            emit reply->redirectAllowed();
            return;
        }
        qCDebug(lcNetwork) << "redirect refused" << reply->url().toString() << "to" << target.toString();
        reply->abort();
    });
}
