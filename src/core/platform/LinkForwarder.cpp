#include "platform/LinkForwarder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <unistd.h>

namespace {

// Whether only this user may open what lies in the folder: it is theirs and closed to everyone else
// (as the session's runtime folder is).
bool isPrivateFolder(const QString &folder)
{
    const QFileInfo info(folder);
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                        | QFile::WriteOther | QFile::ExeOther;
    return info.isDir() && info.ownerId() == ::getuid() && !(info.permissions() & others);
}

} // namespace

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
    line.replace('\r', ' ');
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
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            take(socket);
    });
}

void LinkForwarder::take(QLocalSocket *socket)
{
    m_open.removeAll(nullptr);
    while (m_open.size() >= MAX_CONNECTIONS)
        drop(m_open.takeFirst());
    m_open.append(socket);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A connection that has not sent its line by then is closed.
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, socket] { drop(socket); });
    deadline->start(CONNECTION_TIMEOUT_MS);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer = std::make_shared<QByteArray>()] {
        *buffer += socket->read(MAX_BYTES + 1 - buffer->size());
        const qsizetype end = buffer->indexOf('\n');
        if (end < 0 && buffer->size() <= MAX_BYTES)
            return;
        // One line per connection, and never more than the cap.
        drop(socket);
        if (end < 0)
            return;
        const QString link = QString::fromUtf8(buffer->left(end)).trimmed();
        if (!link.isEmpty())
            emit linkReceived(link);
        emit activationRequested();
    });
}

void LinkForwarder::drop(QLocalSocket *socket)
{
    if (!socket)
        return;
    m_open.removeAll(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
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
    // In a folder closed to everyone else (the runtime folder) the socket is the user's own as it is
    // made; elsewhere (a shared temporary folder) it is made open to the user only, which Qt does by
    // making it in a private folder first and moving it out (a folder made and removed at every
    // start).
    m_server->setSocketOptions(isPrivateFolder(QFileInfo(name).absolutePath()) ? QLocalServer::NoOptions
                                                                                : QLocalServer::UserAccessOption);
    return m_server->listen(name);
}
