#include "storage/KeyValueStore.h"

#include "storage/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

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
    if (AtomicFile::removeStaleTemporaries(path) > 0)
        qCInfo(lcStore) << "store" << m_name << "removed temporary files of an unfinished write";
    QFile file(path);
    if (!file.exists()) {
        m_loaded = true;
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
        return true;
    }
    // Read but not understood: keep the bytes for a person to look at and start empty.
    const QString aside = path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmsszzz"));
    if (QFile::rename(path, aside)) {
        qCWarning(lcStore) << "store" << m_name << "could not be read; moved to" << aside;
    } else {
        qCWarning(lcStore) << "store" << m_name << "could not be read nor moved aside";
        m_loaded = false;
    }
    return m_loaded;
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
    QJsonObject next = m_data;
    next.insert(key, value);
    return save(next);
}

bool KeyValueStore::remove(const QString &key)
{
    QJsonObject next = m_data;
    next.remove(key);
    return save(next);
}

bool KeyValueStore::save(const QJsonObject &next)
{
    // Never replace a file whose content we have not read: try it once more first.
    if (!m_loaded && !load()) {
        qCWarning(lcStore) << "cannot write store" << m_name << "over a file that cannot be read";
        return false;
    }
    QString error;
    if (!AtomicFile::write(filePath(), QJsonDocument(next).toJson(QJsonDocument::Indented), &error)) {
        qCWarning(lcStore) << "cannot write store" << m_name << error;
        return false;
    }
    m_data = next;
    return true;
}
