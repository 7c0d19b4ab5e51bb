#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

// A named persistent store of JSON values: one file per store, "<name>.json" in the folder it is
// handed (the composition root says which: settings in the config folder, kept data in the data
// folder). Every write replaces the file atomically and is on disk when the call returns, so a
// kill at any moment leaves the previous or the new content; a write that fails (a full disk) keeps
// the previous content, on disk and here. A file that opens but does not parse is treated as an
// empty store and moved aside (never overwritten); a file that cannot be opened is left alone and
// is not written over. Temporary files of a write that was killed are removed when a store opens.
// A write holds the store's lock file ("<file>.lock") and makes its change to the file as it is
// then, so that a second writer of the same store (another process) never loses the first one's
// keys.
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
    // Whether what this store holds is all that was ever written to it: its file was read, or there
    // is none and no unreadable copy was ever moved aside. A caller that would remove what the
    // store no longer names (photographs of deleted receipts) does so only then.
    [[nodiscard]] bool isIntact() const;

    // The keys and values of a store file's bytes, or nothing when they are not a store.
    [[nodiscard]] static std::optional<QJsonObject> decode(const QByteArray &bytes);

    // How long a write waits for another writer of the store to finish.
    static constexpr int LOCK_TIMEOUT_MS = 3000;

private:
    bool load();
    bool save(const std::function<void(QJsonObject &)> &change);
    [[nodiscard]] QString lockPath() const { return filePath() + QStringLiteral(".lock"); }

    QString m_folder;
    QString m_name;
    QJsonObject m_data;
    bool m_loaded = false; // the file was read (or there was none): writes may replace it
    bool m_read = false;   // the file was read as a store, or there was none
    bool m_writing = false; // this store holds the lock
};
