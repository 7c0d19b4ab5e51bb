#include "session/ConnectivityMonitor.h"

#include "foundation/Network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <limits>

ConnectivityMonitor::ConnectivityMonitor(const QNetworkRequest &request, QObject *parent)
    : QObject(parent)
    , m_request(request)
{
    // A check that hangs must not keep the old answer: it fails well before the next poll.
    m_request.setTransferTimeout(CHECK_DEADLINE_MS);
    m_timer.setInterval(5000);
    connect(&m_timer, &QTimer::timeout, this, &ConnectivityMonitor::poll);
}

void ConnectivityMonitor::setPollInterval(int ms)
{
    m_timer.setInterval(ms);
}

void ConnectivityMonitor::start()
{
    m_timer.start();
    poll();
}

void ConnectivityMonitor::stop()
{
    m_timer.stop();
}

void ConnectivityMonitor::poll()
{
    if (m_pending)
        return; // the previous check is still out; its answer is the next report
    QNetworkReply *reply = Network::manager()->head(m_request);
    m_pending = reply;
    // A server that answers a byte at a time has not answered in time either.
    Network::guard(reply, CHECK_DEADLINE_MS, std::numeric_limits<qint64>::max(), [](const QUrl &) { return true; });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // Any HTTP answer, whatever its status, means the server is there: static hosts answer
        // HEAD / with 403 or 404. No connection, a name or TLS failure or no answer in time means
        // offline; a document that then turns out unusable falls back on its own.
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        emit status(code > 0 ? AVAILABLE : UNAVAILABLE);
    });
}
