#include "storage/AtomicFile.h"

#include "foundation/Ascii.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

namespace AtomicFile {

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create the folder ") + folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // A short write (a full disk, a file size limit) must not be committed as the whole file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why.isEmpty() ? QStringLiteral("short write") : why);
    }
    if (::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return fail(QStringLiteral("cannot flush to disk"));
    }
    if (!file.commit())
        return fail(file.errorString());
    // The rename is durable only once the folder's entry is on disk as well. The new file is in
    // place either way: a file system that refuses to flush a folder does not make the write fail.
    syncFolder(folder);
    return true;
}

QStringList temporaries(const QString &path)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName() + QLatin1Char('.');
    // "<name>." and six letters or digits, compared as they are (a name filter would be made into a
    // pattern at every listing).
    const auto isTemporary = [&prefix](const QString &name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            return false;
        const QStringView suffix = QStringView(name).sliced(prefix.size());
        return std::all_of(suffix.begin(), suffix.end(), Ascii::isLetterOrDigit);
    };
    QStringList names = target.absoluteDir().entryList(QDir::Files | QDir::Hidden);
    names.removeIf([&isTemporary](const QString &name) { return !isTemporary(name); });
    return names;
}

int removeStaleTemporaries(const QString &path)
{
    QDir folder = QFileInfo(path).absoluteDir();
    int removed = 0;
    for (const QString &name : temporaries(path)) {
        if (folder.remove(name))
            ++removed;
    }
    return removed;
}

} // namespace AtomicFile
