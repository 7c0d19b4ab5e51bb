#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

// A named persistent store of JSON values: one file per store under "stores/" in the storage
// directory. Every write replaces the file atomically and is on disk when the call returns, so a
// kill at any moment leaves the previous or the new content. A file that cannot be read is treated
// as an empty store and moved aside (never overwritten), so nothing once stored is destroyed.
class KeyValueStore
{
public:
    explicit KeyValueStore(const QString &name);

    [[nodiscard]] QJsonValue value(const QString &key) const;
    [[nodiscard]] bool contains(const QString &key) const;
    // Writes one key; a null value keeps the key with null. Returns false when the write failed.
    bool setValue(const QString &key, const QJsonValue &value);
    bool remove(const QString &key);

    [[nodiscard]] QString filePath() const;

private:
    void load();
    bool save();

    QString m_name;
    QJsonObject m_data;
};
