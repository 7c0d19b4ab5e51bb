#include "platform/LinkForwarder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <memory>

QString LinkForwarder::socketName(const QString &storageDir)
{
    const QByteArray key = QCryptographicHash::hash(QDir::cleanPath(storageDir).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return QDir(runtime).filePath(QStringLiteral("vendolo-links-") + QString::fromLatin1(key));
}

bool LinkForwarder::forward(const QString &name, const QString &link, int timeoutMs)
{
    QByteArray line = link.toUtf8().left(MAX_BYTES - 1);
    line.replace('\n', ' ');
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(line + '\n');
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

LinkForwarder::LinkForwarder(QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer = std::make_shared<QByteArray>()] {
                *buffer += socket->read(MAX_BYTES + 1 - buffer->size());
                const qsizetype end = buffer->indexOf('\n');
                if (end >= 0)
                    emit linkReceived(QString::fromUtf8(buffer->left(end)).trimmed());
                if (end >= 0 || buffer->size() > MAX_BYTES) {
                    socket->abort(); // one line per connection, and never more than the cap
                    socket->deleteLater();
                }
            });
        }
    });
}

bool LinkForwarder::listen(const QString &name)
{
    // Asked first: listening would put a new socket in place of a running app's.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(500))
        return false;
    // A socket nobody answers on is left from an app that did not end cleanly.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}
