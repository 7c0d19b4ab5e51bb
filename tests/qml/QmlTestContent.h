#pragma once

#include "ContentServer.h"
#include "foundation/Settings.h"
#include "platform/LinkOpener.h"
#include "content/DataManager.h"
#include "session/SessionManager.h"
#include "storage/KeyValueStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <memory>

// Content for the Qt Quick tests: a fixture folder served by the dev content server on loopback and
// used as the packaged directory at once (beside the packaged pictures, plans and grids, but none
// of the packaged documents), with "@ORIGIN@" in its documents replaced by the server's origin;
// the session's connectivity, set directly; the feeds' time-out; files read, written and removed
// by path (the served, packaged and stored copies).
class QmlTestContent : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Serves tests/fixtures/<fixture>; returns the origin ("" on failure).
    Q_INVOKABLE QString serve(const QString &fixture)
    {
        // The pictures, plans and grids come from the packaged directory the tests started with,
        // not from the folder of an earlier fixture, which goes with it.
        if (m_assets.isEmpty())
            m_assets = Settings::packagedDir();
        m_server.reset();
        m_root = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<ContentServer>(QDir(m_root->path()).canonicalPath());
        if (m_server->start() == 0)
            return QString();
        const QString origin = m_server->origin();
        // The packaged pictures, plans and grids the other screens need, without its documents.
        const QString packaged = m_assets;
        QDirIterator assets(packaged, QDir::Files, QDirIterator::Subdirectories);
        while (assets.hasNext()) {
            const QString from = assets.next();
            const QString relative = from.mid(packaged.size());
            if (relative.startsWith(QLatin1String("/local/")))
                continue;
            const QString to = m_root->path() + relative;
            QDir().mkpath(QFileInfo(to).absolutePath());
            if (!QFile::copy(from, to))
                return QString();
        }
        const QString source = QStringLiteral(VENDOLO_FIXTURES_DIR "/") + fixture;
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            QFile in(from);
            if (!in.open(QIODevice::ReadOnly))
                return QString();
            QByteArray data = in.readAll();
            if (from.endsWith(QLatin1String(".xml")))
                data.replace("@ORIGIN@", origin.toUtf8());
            // The server's copy, and the packaged one under "local" ("app_mobile/xml/..." packaged
            // as "local/xml/...").
            const QString relative = from.mid(source.size());
            QString packaged = relative;
            packaged.replace(QStringLiteral("/app_mobile/"), QStringLiteral("/"));
            for (const QString &to : {relative, QStringLiteral("/local") + packaged}) {
                const QString path = m_root->path() + to;
                QDir().mkpath(QFileInfo(path).absolutePath());
                QFile out(path);
                if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
                    return QString();
            }
        }
        Settings::Values v = Settings::values();
        v.origin = origin;
        v.packagedDir = m_root->path();
        Settings::set(v);
        return origin;
    }

    Q_INVOKABLE void setOnline(bool online)
    {
        SessionManager::instance()->reportStatus(online ? QStringLiteral("Service.available")
                                                        : QStringLiteral("Service.unavailable"));
    }

    // A key of a persistent store as its file holds it now (read afresh, as a new run would).
    Q_INVOKABLE QVariant storedValue(const QString &store, const QString &key) const
    {
        return KeyValueStore(Settings::storageDir(), store).value(key).toVariant();
    }
    Q_INVOKABLE int requestCount(const QString &path) const { return m_server ? m_server->requestCount(path) : 0; }
    Q_INVOKABLE bool setFault(const QString &path, const QString &rule)
    {
        return m_server && m_server->setFault(path, rule);
    }
    Q_INVOKABLE void clearFaults()
    {
        if (m_server)
            m_server->clearFaults();
    }
    // From now on the links the opener lets through are recorded here instead of being opened.
    Q_INVOKABLE void catchLinks()
    {
        m_links.clear();
        LinkOpener::instance()->setHandler([this](const QUrl &url) { m_links.append(url.toString()); });
    }
    Q_INVOKABLE QStringList openedLinks() const { return m_links; }

    // The form variables of the last newsletter POST, as [name, value] pairs in the order received.
    Q_INVOKABLE QVariantList lastForm() const
    {
        QVariantList list;
        if (m_server)
            for (const auto &[name, value] : m_server->lastForm())
                list.append(QVariant(QStringList{name, value}));
        return list;
    }
    // The packaged directory the fixture was copied to.
    Q_INVOKABLE QString packagedDir() const { return m_root ? m_root->path() : QString(); }

    Q_INVOKABLE void setRequestTimeout(int ms) { DataManager::instance()->setRequestTimeout(ms); }

    // The file's text ("" when there is none).
    Q_INVOKABLE QString readFile(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Writes the text (with "@ORIGIN@" replaced by the server's origin), creating its folders.
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text)
    {
        QString data = text;
        if (m_server)
            data.replace(QStringLiteral("@ORIGIN@"), m_server->origin());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data.toUtf8()) >= 0;
    }
    // Copies a file under another name (a picture standing for a copy of another), creating its
    // folders; a file already there is replaced.
    Q_INVOKABLE bool copyFile(const QString &from, const QString &to)
    {
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::remove(to);
        return QFile::copy(from, to);
    }
    // True when the file is gone (or was never there).
    Q_INVOKABLE bool removeFile(const QString &path) { return !QFileInfo::exists(path) || QFile::remove(path); }

private:
    QString m_assets;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<ContentServer> m_server;
    QStringList m_links;
};
