#pragma once

#include "foundation/Singleton.h"

#include <QLoggingCategory>
#include <QObject>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcFiles)

// Writes the app's copies of content documents into the folder it is handed (the cache folder). Each write replaces
// the file atomically: a crash or a full disk mid-write leaves the previous file, never half a one.
class FileManager : public QObject, public Singleton<FileManager>
{
    Q_OBJECT
public:
    // The folder of the copies, handed in by the composition root; with none, nothing is written.
    void setFolder(const QString &folder) { m_folder = folder; }
    [[nodiscard]] QString folder() const { return m_folder; }
    // The absolute path of a relative path in that folder; "" while there is no folder.
    [[nodiscard]] QString path(const QString &relativePath) const;

    // Writes the text as UTF-8 without a byte-order mark to that path under the folder,
    // creating missing folders and replacing an existing file. An XML declaration that names
    // another encoding is made to say "UTF-8", so that the copy reads back as it was received.
    // Returns false when the file could not be written (the old one, if any, is kept).
    Q_INVOKABLE bool saveXML(const QString &relativePath, const QString &text);
    // Whether that path exists as a file under the folder.
    Q_INVOKABLE [[nodiscard]] bool exists(const QString &relativePath) const;

    // The text with its XML declaration, if any, naming UTF-8.
    [[nodiscard]] static QString declaredAsUtf8(const QString &text);

private:
    friend class Singleton<FileManager>;
    FileManager() = default;

    QString m_folder;
};
