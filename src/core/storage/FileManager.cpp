#include "storage/FileManager.h"

#include "app/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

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
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcFiles) << "cannot create the folder of" << path;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcFiles) << "cannot write" << path << file.errorString();
        return false;
    }
    const QByteArray bytes = declaredAsUtf8(text).toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcFiles) << "cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

bool FileManager::exists(const QString &relativePath) const
{
    return QFileInfo(Settings::storagePath(relativePath)).isFile();
}
