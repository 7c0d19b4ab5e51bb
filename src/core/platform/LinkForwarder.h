#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One app per user and storage directory: a second start passes its link, or only its wish to be
// seen, to the running app (forward()) and leaves, so that two apps never write the same stores.
// The socket is the user's own (only they can connect), and what comes through it is read as
// outside input: one line of at most MAX_BYTES, within CONNECTION_TIMEOUT_MS, then the connection
// is closed; at most MAX_CONNECTIONS are open at once, the oldest giving way to a new one, so that
// idle connections cannot use up the app's files nor keep a later start out. A line with a link
// goes to Main::openLink like any link; any line brings the app to the front.
class LinkForwarder : public QObject
{
    Q_OBJECT
public:
    static constexpr int MAX_BYTES = 4096;
    static constexpr int CONNECTION_TIMEOUT_MS = 2000;
    static constexpr int MAX_CONNECTIONS = 8;

    // The socket for a storage directory, in the user's runtime directory.
    [[nodiscard]] static QString socketName(const QString &storageDir);
    // Hands the link (empty: none, only "come to the front") to the app listening on name; false
    // when none took it.
    static bool forward(const QString &name, const QString &link, int timeoutMs = 1000);

    explicit LinkForwarder(QObject *parent = nullptr);
    // Starts taking links; false when another running app already does (or the socket cannot be made).
    bool listen(const QString &name);

    // Connections open now.
    [[nodiscard]] int openConnections() const { return int(m_open.size()); }

signals:
    // A later start asked for the app: after linkReceived when it brought a link.
    void activationRequested();
    void linkReceived(const QString &link);

private:
    void take(QLocalSocket *socket);
    void drop(QLocalSocket *socket);

    QLocalServer *m_server;
    QList<QPointer<QLocalSocket>> m_open; // oldest first
};
