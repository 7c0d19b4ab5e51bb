/*
 * Works out folder paths from the platform's standard locations or from one given folder; it only
 * builds the strings and creates nothing on disk.
 */
#include "foundation/StorageFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString appFolderIn(QStandardPaths::StandardLocation location)
{
    return QDir(QStandardPaths::writableLocation(location)).filePath(QStringLiteral("vendolo"));
}

} // namespace

StorageFolders StorageFolders::xdg()
{
    return {appFolderIn(QStandardPaths::GenericConfigLocation), appFolderIn(QStandardPaths::GenericDataLocation),
            appFolderIn(QStandardPaths::GenericCacheLocation)};
}

StorageFolders StorageFolders::inOne(const QString &folder)
{
    // Cleaned once, so the three members are equal: "/a//b/" gives "/a/b" for each.
    const QString clean = QDir::cleanPath(folder);
    return {clean, clean, clean};
}

QString StorageFolders::oldLayout()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Vendolo/Vendolo"));
}
