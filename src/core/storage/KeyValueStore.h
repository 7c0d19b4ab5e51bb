#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

// A named persistent store of JSON values: one file per store, "<name>.json" in the folder it is
// handed (the composition root says which: settings in the config folder, kept data in the data
// folder). Every write replaces the file atomically and is on disk when the call returns, so a
// kill at any moment leaves the previous or the new content; a write that fails (a full disk) keeps
// the previous content, on disk and here. A file that opens but does not parse is treated as an
// empty store and moved aside (never overwritten); a file that cannot be opened is left alone and
// is not written over. Temporary files of a write that was killed are removed when a store opens.
class KeyValueStore
{
public:
    KeyValueStore(const QString &folder, const QString &name);

    [[nodiscard]] QJsonValue value(const QString &key) const;
    [[nodiscard]] bool contains(const QString &key) const;
    // Writes one key; a null value keeps the key with null. Returns false when the write failed,
    // and the store then holds what it held before.
    bool setValue(const QString &key, const QJsonValue &value);
    bool remove(const QString &key);

    [[nodiscard]] QString filePath() const;

    // The keys and values of a store file's bytes, or nothing when they are not a store.
    [[nodiscard]] static std::optional<QJsonObject> decode(const QByteArray &bytes);

private:
    bool load();
    bool save(const QJsonObject &next);

    QString m_folder;
    QString m_name;
    QJsonObject m_data;
    bool m_loaded = false; // the file was read (or there was none): writes may replace it
};
