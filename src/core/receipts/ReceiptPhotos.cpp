/*
 * Copies photographs into the receipts' folder under unused names and deletes copies that no saved
 * receipt refers to. keep() makes the copy before its receipt exists, so between keeping and
 * saving nothing names it. discard() and sweep() both ask the store which names are in use, and
 * both remove nothing when it cannot answer in full. Receipts and copies are matched by file name
 * alone, not by the stored path.
 */
#include "receipts/ReceiptPhotos.h"

#include "foundation/Paths.h"
#include "platform/Clock.h"
#include "receipts/ReceiptStore.h"
#include "storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <QUrl>

Q_LOGGING_CATEGORY(lcReceipts, "vendolo.receipts", QtInfoMsg)

namespace ReceiptPhotos {

QString folder()
{
    return QDir(ReceiptStore::folder()).filePath(Paths::RECEIPT_PHOTOS);
}

// Works on the last part of the path only. "my photo.jpg" becomes "my_photo.jpg", then
// "my_photo-2.jpg" if that is taken, then "my_photo-3.jpg".
QString freeName(const QString &fileName, const QStringList &taken)
{
    QString name = QFileInfo(fileName).fileName();
    for (QChar &c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("photo.jpg");
    name.truncate(120);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    QString candidate = name;
    // Case is ignored because some file systems treat Photo.jpg and photo.jpg as one file.
    for (int n = 2; taken.contains(candidate, Qt::CaseInsensitive); ++n)
        candidate = base + QLatin1Char('-') + QString::number(n) + extension;
    return candidate;
}

namespace {

const QString CAPTURE_PREFIX = QStringLiteral("vendolo-ticket-");

// Both the prefix and the folder must match, since keep() deletes what this accepts and a picked
// file must stay.
bool isCaptureFile(const QString &path)
{
    const QFileInfo file(path);
    return file.fileName().startsWith(CAPTURE_PREFIX)
        && QDir(file.absolutePath()) == QDir(QDir::tempPath());
}

// The file names of the copies the saved receipts name; nothing when they cannot all be read.
std::optional<QSet<QString>> namedCopies()
{
    const std::optional<QVariantList> receipts = ReceiptStore::readWhole();
    if (!receipts)
        return std::nullopt;
    QSet<QString> names;
    for (const QVariant &r : *receipts) {
        const QString pic = r.toMap().value(QStringLiteral("pic")).toString();
        if (!pic.isEmpty())
            names.insert(QFileInfo(QDir::fromNativeSeparators(pic)).fileName());
    }
    return names;
}

} // namespace

QString captureFile()
{
    const QString start = QDir::tempPath() + QLatin1Char('/') + CAPTURE_PREFIX;
    QTemporaryFile file(start + QStringLiteral("XXXXXX.jpg"));
    // The empty file has to outlive this object: it holds the unique name until the capture page
    // writes to it.
    file.setAutoRemove(false);
    if (!file.open())
        return start + QString::number(Clock::nowMSecs()) + QStringLiteral(".jpg");
    return file.fileName();
}

bool discard(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(QDir::fromNativeSeparators(path));
    if (QDir(file.absolutePath()) != QDir(folder()) || !file.isFile())
        return false;
    // Asked at the moment of removal, so a receipt saved since the photograph was kept protects
    // it.
    const std::optional<QSet<QString>> named = namedCopies();
    if (!named || named->contains(file.fileName()))
        return false;
    if (!QFile::remove(file.absoluteFilePath())) {
        qCWarning(lcReceipts) << "cannot remove the photograph" << file.absoluteFilePath();
        return false;
    }
    return true;
}

// A copy kept for a receipt not yet saved counts as unnamed here, so this must not run while a
// screen holds one.
int sweep()
{
    const QDir dir(folder());
    if (!dir.exists())
        return 0;
    const std::optional<QSet<QString>> named = namedCopies();
    if (!named) {
        qCWarning(lcReceipts) << "the saved receipts cannot be read: no photograph is swept";
        return 0;
    }
    int removed = 0;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (named->contains(name))
            continue;
        if (QFile::remove(dir.filePath(name)))
            ++removed;
        else
            qCWarning(lcReceipts) << "cannot remove the photograph" << dir.filePath(name);
    }
    if (removed > 0)
        qCInfo(lcReceipts) << "removed" << removed << "photographs no receipt names";
    return removed;
}

QString keep(const QString &source)
{
    const QUrl url(source);
    const QString from = url.isLocalFile() ? url.toLocalFile() : source;
    // The capture page's file is the app's own: it goes once read, whatever becomes of the copy.
    struct CaptureCleanup
    {
        QString path;
        ~CaptureCleanup()
        {
            if (isCaptureFile(path))
                QFile::remove(path);
        }
    } cleanup{from};
    // Declared after cleanup, so it is destroyed and closed first; some systems refuse to remove
    // an open file.
    QFile in(from);
    if (from.isEmpty() || !QFileInfo(from).isFile() || !in.open(QIODevice::ReadOnly)) {
        qCWarning(lcReceipts) << "cannot read the photograph" << from;
        return QString();
    }
    QDir dir(folder());
    if (!QDir().mkpath(dir.path())) {
        qCWarning(lcReceipts) << "cannot create the photographs' folder" << dir.path();
        return QString();
    }
    // Hidden files and subfolders count as taken too, so the copy neither overwrites nor collides
    // with one.
    const QString to = dir.filePath(freeName(from, dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System)));
    // Written like every file the app keeps: whole, on disk, or not at all.
    const QByteArray bytes = in.readAll();
    QString error;
    // readAll() returns what it got even after an error, so the device is asked before a partial
    // photograph is written as whole.
    if (in.error() != QFileDevice::NoError || !AtomicFile::write(to, bytes, &error)) {
        qCWarning(lcReceipts) << "cannot copy the photograph" << from << "to" << to
                              << (error.isEmpty() ? in.errorString() : error);
        return QString();
    }
    return QDir::toNativeSeparators(to);
}

} // namespace ReceiptPhotos
