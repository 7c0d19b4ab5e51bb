#include "receipts/ReceiptPhotos.h"

#include "app/Paths.h"
#include "receipts/ReceiptStore.h"
#include "storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

Q_LOGGING_CATEGORY(lcReceipts, "vendolo.receipts", QtInfoMsg)

namespace ReceiptPhotos {

QString folder()
{
    return QDir(ReceiptStore::folder()).filePath(Paths::RECEIPT_PHOTOS);
}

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
    for (int n = 2; taken.contains(candidate, Qt::CaseInsensitive); ++n)
        candidate = base + QLatin1Char('-') + QString::number(n) + extension;
    return candidate;
}

QString keep(const QString &source)
{
    const QUrl url(source);
    const QString from = url.isLocalFile() ? url.toLocalFile() : source;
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
    const QString to = dir.filePath(freeName(from, dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System)));
    // Written like every file the app keeps: whole, on disk, or not at all.
    const QByteArray bytes = in.readAll();
    QString error;
    if (in.error() != QFileDevice::NoError || !AtomicFile::write(to, bytes, &error)) {
        qCWarning(lcReceipts) << "cannot copy the photograph" << from << "to" << to
                              << (error.isEmpty() ? in.errorString() : error);
        return QString();
    }
    return QDir::toNativeSeparators(to);
}

} // namespace ReceiptPhotos
