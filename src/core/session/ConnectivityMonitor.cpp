#include "session/ConnectivityMonitor.h"

#include "app/Network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

ConnectivityMonitor::ConnectivityMonitor(const QNetworkRequest &request, QObject *parent)
    : QObject(parent)
    , m_request(request)
{
    // A check that hangs must not keep the old answer: it fails well before the next poll.
    m_request.setTransferTimeout(4000);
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
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = reply->error() == QNetworkReply::NoError && code >= 200 && code < 400;
        emit status(ok ? AVAILABLE : UNAVAILABLE);
    });
}
