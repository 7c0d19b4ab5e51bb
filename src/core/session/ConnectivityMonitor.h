#pragma once

#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

// Polls one request (a HEAD to the content server's root) and reports a status code after each
// answer: AVAILABLE on any HTTP answer (any status), UNAVAILABLE when none came.
class ConnectivityMonitor : public QObject
{
    Q_OBJECT
public:
    static inline const QString AVAILABLE = QStringLiteral("Service.available");
    static inline const QString UNAVAILABLE = QStringLiteral("Service.unavailable");

    // A check without its answer this long after it was sent has failed.
    static constexpr int CHECK_DEADLINE_MS = 4000;

    explicit ConnectivityMonitor(const QNetworkRequest &request, QObject *parent = nullptr);

    void setPollInterval(int ms);
    [[nodiscard]] int pollInterval() const { return m_timer.interval(); }
    // Starts polling at once; starting a running monitor restarts its interval.
    void start();
    void stop();
    [[nodiscard]] bool isRunning() const { return m_timer.isActive(); }

signals:
    void status(const QString &code);

private:
    void poll();

    QNetworkRequest m_request;
    QTimer m_timer;
    QPointer<QNetworkReply> m_pending;
};
