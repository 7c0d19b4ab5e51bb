/*
 * Keeps XML texts as files under one folder. saveXML makes the declaration agree with the UTF-8
 * bytes it is about to write, then has AtomicFile replace the old copy whole. With no folder set,
 * path() is empty, saveXML fails and exists() is false.
 */
#include "storage/FileManager.h"

#include "storage/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcFiles, "vendolo.files", QtWarningMsg)

QString FileManager::declaredAsUtf8(const QString &text)
{
    QString out = text;
    if (out.startsWith(QChar(0xFEFF)))
        out.remove(0, 1);
    if (!out.startsWith(QLatin1String("<?xml")))
        return out;
    const qsizetype end = out.indexOf(QLatin1String("?>"));
    if (end < 0)
        return out;
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    // Only the declaration is searched, so the word encoding in the document's body is left alone.
    QString declaration = out.left(end);
    declaration.replace(encoding, QStringLiteral("encoding=\"UTF-8\""));
    return declaration + out.mid(end);
}

QString FileManager::path(const QString &relativePath) const
{
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(relativePath);
}

bool FileManager::saveXML(const QString &relativePath, const QString &text)
{
    const QString path = this->path(relativePath);
    if (path.isEmpty()) {
        qCWarning(lcFiles) << "no folder for the copy of" << relativePath;
        return false;
    }
    // Runs before the write, whose own temporary file would match the same name pattern.
    AtomicFile::removeStaleTemporaries(path);
    QString error;
    if (!AtomicFile::write(path, declaredAsUtf8(text).toUtf8(), &error)) {
        qCWarning(lcFiles) << "cannot write" << path << error;
        return false;
    }
    return true;
}

bool FileManager::exists(const QString &relativePath) const
{
    const QString path = this->path(relativePath);
    return !path.isEmpty() && QFileInfo(path).isFile();
}
