#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;

// One app per user and storage directory takes the links the desktop hands over: a second start
// with a link passes it to the running app (forward()) and leaves. The socket is the user's own
// (only they can connect), and what comes through it is read as outside input: one line of at most
// MAX_BYTES, then the connection is closed; the line goes to Main::openLink like any link.
class LinkForwarder : public QObject
{
    Q_OBJECT
public:
    static constexpr int MAX_BYTES = 4096;

    // The socket for a storage directory, in the user's runtime directory.
    [[nodiscard]] static QString socketName(const QString &storageDir);
    // Hands the link to the app listening on name; false when none took it.
    static bool forward(const QString &name, const QString &link, int timeoutMs = 1000);

    explicit LinkForwarder(QObject *parent = nullptr);
    // Starts taking links; false when another running app already does (or the socket cannot be made).
    bool listen(const QString &name);

signals:
    void linkReceived(const QString &link);

private:
    QLocalServer *m_server;
};
