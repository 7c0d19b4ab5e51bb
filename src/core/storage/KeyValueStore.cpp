#include "storage/KeyValueStore.h"

#include "app/Paths.h"
#include "app/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcStore, "vendolo.store", QtInfoMsg)

KeyValueStore::KeyValueStore(const QString &name)
    : m_name(name)
{
    load();
}

QString KeyValueStore::filePath() const
{
    return Settings::storagePath(Paths::STORES_DIR + QLatin1Char('/') + m_name + QStringLiteral(".json"));
}

void KeyValueStore::load()
{
    QFile file(filePath());
    if (!file.exists())
        return;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    file.close();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError && doc.isObject()) {
        m_data = doc.object();
        return;
    }
    // Unreadable: keep the bytes for a person to look at and start empty.
    const QString aside = filePath() + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmsszzz"));
    if (QFile::rename(filePath(), aside))
        qCWarning(lcStore) << "store" << m_name << "could not be read; moved to" << aside;
    else
        qCWarning(lcStore) << "store" << m_name << "could not be read nor moved aside";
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
    m_data.insert(key, value);
    return save();
}

bool KeyValueStore::remove(const QString &key)
{
    m_data.remove(key);
    return save();
}

bool KeyValueStore::save()
{
    // A file still there that we could not read at load time was moved aside, so this never
    // replaces data we did not understand.
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    QSaveFile file(filePath());
    // Unbuffered, so that a short write (a full disk, a file-size limit) is seen here: a buffered
    // one is flushed at commit, which then renames the truncated file over the good one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qCWarning(lcStore) << "cannot write store" << m_name << file.errorString();
        return false;
    }
    const QByteArray bytes = QJsonDocument(m_data).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        qCWarning(lcStore) << "cannot write store" << m_name << file.errorString();
        return false;
    }
    // QSaveFile flushes to disk before it renames over the old file.
    if (!file.commit()) {
        qCWarning(lcStore) << "cannot commit store" << m_name << file.errorString();
        return false;
    }
    return true;
}
