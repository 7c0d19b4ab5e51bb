/*
 * Moves an old single-folder layout into the config, data and cache folders in three passes. The
 * first walks the old folder and only plans: each file becomes a Step, is counted as kept, is
 * skipped as already in place, or is set aside as a lock. The second copies each planned file, and
 * the first error removes the copies made so far and returns. Originals are deleted in the third
 * pass, once the copying loop has ended without error, so stopping earlier leaves the old files
 * complete. Emptied folders go last.
 */
#include "storage/OldLayoutMove.h"

#include "storage/AtomicFile.h"
#include "storage/KeyValueStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

Q_LOGGING_CATEGORY(lcMove, "vendolo.move", QtInfoMsg)

namespace OldLayoutMove {

namespace {

// These prefixes end in a slash, so "stores/" doesn't match a sibling such as "stores2/", and
// cutting off its length leaves a relative path with no leading slash.
const QString STORES = QStringLiteral("stores/");
const QString SETTINGS_STORE = QStringLiteral("stores/settings.json");
const QString RECEIPTS_STORE = QStringLiteral("stores/tickets.json");
const QString CONTENT = QStringLiteral("local/");

struct Step
{
    QString from;
    QString to;
};

// Where a file of the old folder goes, by its path relative to that folder.
QString placeOf(const QString &relative, const StorageFolders &to)
{
    // Must come before the general "stores/" test, which also matches this path and would send the
    // settings to the data folder.
    if (relative == SETTINGS_STORE)
        return QDir(to.config).filePath(relative.mid(STORES.size()));
    if (relative.startsWith(STORES))
        return QDir(to.data).filePath(relative.mid(STORES.size()));
    // Unlike the stores, content keeps its prefix: "local/a.xml" becomes "local/a.xml" under the
    // cache folder, while "stores/parking.json" becomes plain "parking.json" under the data
    // folder.
    if (relative.startsWith(CONTENT))
        return QDir(to.cache).filePath(relative);
    return QDir(to.data).filePath(relative); // tickets/ (the photographs) and anything else
}

// The receipts' store with every photograph path under the old photographs' folder pointing at the
// same file under the new one; the bytes unchanged when they are not a store or name none.
QByteArray withMovedPhotos(const QByteArray &bytes, const QString &oldPhotos, const QString &newPhotos)
{
    std::optional<QJsonObject> store = KeyValueStore::decode(bytes);
    if (!store)
        return bytes;
    bool changed = false;
    // The name of the list isn't assumed: every array in the store is searched. An element that is
    // no object, or has no "pic" string, gives an empty path, fails the prefix test and stays as
    // it is.
    for (auto list = store->begin(); list != store->end(); ++list) {
        if (!list->isArray())
            continue;
        QJsonArray records = list->toArray();
        for (qsizetype i = 0; i < records.size(); ++i) {
            QJsonObject record = records.at(i).toObject();
            // Compared with forward slashes because oldPhotos is built with them; the new path is
            // turned back to native separators when stored. With oldPhotos "/old/tickets/" and
            // newPhotos "/data/tickets/", "/old/tickets/7.jpg" becomes "/data/tickets/7.jpg".
            const QString pic = QDir::fromNativeSeparators(record.value(QStringLiteral("pic")).toString());
            if (!pic.startsWith(oldPhotos))
                continue;
            record.insert(QStringLiteral("pic"), QDir::toNativeSeparators(newPhotos + pic.mid(oldPhotos.size())));
            records.replace(i, record);
            changed = true;
        }
        *list = records;
    }
    return changed ? QJsonDocument(*store).toJson(QJsonDocument::Indented) : bytes;
}

// Relies on rmdir refusing a folder that still holds something, so files kept in the old layout
// also keep their parent folders.
void removeEmptyFolders(const QString &folder)
{
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList folders;
    while (it.hasNext())
        folders.prepend(it.next());
    // Deepest first (prepending reverses the walk's parent-before-child order).
    for (const QString &f : std::as_const(folders))
        QDir().rmdir(f);
    QDir().rmdir(folder);
}

} // namespace

Result run(const QString &oldFolder, const StorageFolders &to)
{
    Result result;
    // Cleaned so that there is no trailing slash: the paths compared below and the "/tickets/"
    // prefix are built on this form.
    const QString root = QDir::cleanPath(oldFolder);
    if (!QFileInfo(root).isDir())
        return result;

    std::vector<Step> steps;
    QStringList locks; // the old stores' lock files: no data, they go with the old folder
    // Hidden and system files are listed too; otherwise they would stay behind uncounted and keep
    // their folders from being removed.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = QDir(root).relativeFilePath(from);
        if (relative.startsWith(STORES) && relative.endsWith(QLatin1String(".lock"))) {
            locks << from;
            continue;
        }
        const QString place = placeOf(relative, to);
        // Tested before the check for an existing file, which would find the file itself and count
        // it as kept.
        if (QDir::cleanPath(place) == from)
            continue; // already in its place (a storage directory of an earlier version)
        if (QFileInfo::exists(place)) {
            qCWarning(lcMove) << "kept" << from << "in the old folder:" << place << "is already there";
            ++result.kept;
            continue;
        }
        steps.push_back({from, place});
    }

    const QString oldPhotos = root + QStringLiteral("/tickets/");
    const QString newPhotos = QDir::cleanPath(QDir(to.data).filePath(QStringLiteral("tickets"))) + QLatin1Char('/');
    // The copies made so far, for undoing. Each destination was found absent during planning, so
    // the undo doesn't aim at files that were there before.
    std::vector<QString> written;
    for (const Step &step : steps) {
        QFile in(step.from);
        QByteArray bytes;
        if (in.open(QIODevice::ReadOnly))
            bytes = in.readAll();
        QString error;
        // A file that couldn't be opened leaves bytes empty, so this check has to come before the
        // write, or an empty copy would pass for the original.
        if (!in.isOpen() || in.error() != QFileDevice::NoError) {
            error = in.errorString();
        } else {
            // Just the receipts hold photograph paths; other files are copied byte for byte. When
            // the photographs stay where they are, there is nothing to rewrite.
            if (QDir(root).relativeFilePath(step.from) == RECEIPTS_STORE && oldPhotos != newPhotos)
                bytes = withMovedPhotos(bytes, oldPhotos, newPhotos);
            AtomicFile::write(step.to, bytes, &error);
        }
        if (!error.isEmpty()) {
            for (const QString &copy : written)
                QFile::remove(copy);
            // Every planned file counts as kept again, along with those whose place was taken: 5
            // steps and 1 kept earlier give moved 0 and kept 6.
            result = {Outcome::Failed, 0, static_cast<int>(steps.size()) + result.kept,
                      QStringLiteral("%1 → %2: %3").arg(step.from, step.to, error)};
            qCWarning(lcMove) << "could not move the old folder" << root << "(left as it was):" << result.error;
            return result;
        }
        written.push_back(step.to);
    }
    // From here on nothing is rolled back: an original that can't be deleted is counted as kept
    // and the loop goes on.
    for (const Step &step : steps) {
        if (QFile::remove(step.from))
            ++result.moved;
        else
            ++result.kept; // copied, but the original stays too
    }
    for (const QString &lock : std::as_const(locks))
        QFile::remove(lock);
    removeEmptyFolders(root);
    if (!QFileInfo::exists(root))
        QDir().rmdir(QFileInfo(root).path()); // the "Vendolo" folder above it, when empty
    // Files already in their place count neither as moved nor as kept, so they don't make the
    // outcome PartlyKept.
    result.outcome = result.kept > 0 ? Outcome::PartlyKept : Outcome::Moved;
    qCInfo(lcMove) << "moved" << result.moved << "files from" << root << "into" << to.config << to.data << to.cache
                   << "(" << result.kept << "kept there)";
    return result;
}

} // namespace OldLayoutMove
