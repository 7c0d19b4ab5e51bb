#include "storage/FileManager.h"

#include "app/Settings.h"
#include "storage/AtomicFile.h"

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
    QString declaration = out.left(end);
    declaration.replace(encoding, QStringLiteral("encoding=\"UTF-8\""));
    return declaration + out.mid(end);
}

bool FileManager::saveXML(const QString &relativePath, const QString &text)
{
    const QString path = Settings::storagePath(relativePath);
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
    return QFileInfo(Settings::storagePath(relativePath)).isFile();
}
