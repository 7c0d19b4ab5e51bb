#include "storage/KeyValueStore.h"

#include "storage/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>

Q_LOGGING_CATEGORY(lcStore, "vendolo.store", QtInfoMsg)

KeyValueStore::KeyValueStore(const QString &folder, const QString &name)
    : m_folder(folder)
    , m_name(name)
{
    load();
}

QString KeyValueStore::filePath() const
{
    return QDir(m_folder).filePath(m_name + QStringLiteral(".json"));
}

bool KeyValueStore::load()
{
    const QString path = filePath();
    // Only under the lock: the temporary file of a writer at work is not a stale one. Without a
    // temporary file beside the store (nearly always) nothing is locked, so a read writes nothing.
    if (!AtomicFile::temporaries(path).isEmpty()) {
        if (QLockFile lock(lockPath()); m_writing || lock.tryLock(0)) {
            if (AtomicFile::removeStaleTemporaries(path) > 0)
                qCInfo(lcStore) << "store" << m_name << "removed temporary files of an unfinished write";
        }
    }
    QFile file(path);
    m_read = false;
    if (!file.exists()) {
        m_data = QJsonObject();
        m_loaded = true;
        m_read = true;
        return true;
    }
    // A file that cannot be opened (permissions, a passing I/O error, a folder in its place) is not
    // known to be damaged: it is left where it is, and no write replaces it until it can be read.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStore) << "store" << m_name << "cannot be opened:" << file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        qCWarning(lcStore) << "store" << m_name << "cannot be read:" << file.errorString();
        return false;
    }
    const std::optional<QJsonObject> stored = decode(bytes);
    m_loaded = true;
    if (stored) {
        m_data = *stored;
        m_read = true;
        return true;
    }
    // Read but not understood: keep the bytes for a person to look at and start empty.
    const QString aside = path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmsszzz"));
    if (QFile::rename(path, aside)) {
        m_data = QJsonObject();
        qCWarning(lcStore) << "store" << m_name << "could not be read; moved to" << aside;
    } else {
        qCWarning(lcStore) << "store" << m_name << "could not be read nor moved aside";
        m_loaded = false;
    }
    return m_loaded;
}

bool KeyValueStore::isIntact() const
{
    if (!m_read)
        return false;
    const QFileInfo file(filePath());
    const QStringList aside = QDir(file.absolutePath())
                                  .entryList({file.fileName() + QStringLiteral(".unreadable-*")},
                                             QDir::Files | QDir::Hidden | QDir::System);
    return aside.isEmpty();
}

std::optional<QJsonObject> KeyValueStore::decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

QJsonValue KeyValueStore::value(const QString &key) const
{
    return m_data.value(key);
}

bool KeyValueStore::contains(const QString &key) const
{
    return m_data.contains(key);
}

bool KeyValueStore::setValue(const QString &key, const QJsonValue &value)
{
    return save([&](QJsonObject &data) { data.insert(key, value); });
}

bool KeyValueStore::remove(const QString &key)
{
    return save([&](QJsonObject &data) { data.remove(key); });
}

bool KeyValueStore::save(const std::function<void(QJsonObject &)> &change)
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    QLockFile lock(lockPath());
    if (!lock.tryLock(LOCK_TIMEOUT_MS)) {
        qCWarning(lcStore) << "cannot write store" << m_name << "while its lock cannot be taken:"
                           << lock.error();
        return false;
    }
    // The change is made to the file as it is now, with what another writer may have put there since
    // this store read it; a file that cannot be read is never replaced.
    m_writing = true;
    const bool loaded = load();
    m_writing = false;
    if (!loaded) {
        qCWarning(lcStore) << "cannot write store" << m_name << "over a file that cannot be read";
        return false;
    }
    QJsonObject next = m_data;
    change(next);
    QString error;
    if (!AtomicFile::write(filePath(), QJsonDocument(next).toJson(QJsonDocument::Indented), &error)) {
        qCWarning(lcStore) << "cannot write store" << m_name << error;
        return false;
    }
    m_data = next;
    return true;
}
