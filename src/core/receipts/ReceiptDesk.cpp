/*
 * Passes the receipt screens' calls on to the photograph, rule and store functions and keeps no
 * state of its own. A new photograph is written to captureFile() and copied by keepPhoto(), whose
 * returned path the screen gives to save(). A copy that ends up unsaved goes to discardPhoto().
 */
#include "receipts/ReceiptDesk.h"

#include "platform/Clock.h"
#include "receipts/ReceiptPhotos.h"
#include "receipts/ReceiptRules.h"
#include "receipts/ReceiptStore.h"

#include <QFileInfo>
#include <QUrl>

QString ReceiptDesk::keepPhoto(const QString &file) const
{
    return ReceiptPhotos::keep(file);
}

ReceiptDesk::Outcome ReceiptDesk::save(const QString &text, const QString &defaultText, bool photographed,
                                       const QString &photoPath) const
{
    switch (ReceiptRules::check(text, defaultText, photographed, photoPath)) {
    case ReceiptRules::SaveCheck::Refused:
        return Outcome::Refused;
    case ReceiptRules::SaveCheck::PhotoNotKept:
        return Outcome::PhotoNotKept;
    case ReceiptRules::SaveCheck::Accepted:
        break;
    }
    // The clock's moment gives both the date and the proposed id; append() may raise the id before
    // storing.
    return ReceiptStore::append(ReceiptRules::record(Clock::nowMSecs(), text, photoPath)) ? Outcome::Saved
                                                                                         : Outcome::NotWritten;
}

void ReceiptDesk::discardPhoto(const QString &path) const
{
    ReceiptPhotos::discard(path);
}

bool ReceiptDesk::remove(const QVariantMap &record) const
{
    // The record must go first: discard() leaves a photograph alone while a saved receipt still
    // names it, so the reverse order would remove nothing.
    if (!ReceiptStore::removeId(ReceiptRules::idOf(record)))
        return false;
    ReceiptPhotos::discard(record.value(QStringLiteral("pic")).toString());
    return true;
}

QString ReceiptDesk::photoUrl(const QString &path) const
{
    return QFileInfo(path).isFile() ? QUrl::fromLocalFile(path).toString() : QString();
}

QRectF ReceiptDesk::turnedPhoto(const QSizeF &area, const QSizeF &photo, bool rightAligned) const
{
    return ReceiptRules::turnedPhoto(area, photo, rightAligned);
}

QString ReceiptDesk::captureFile() const
{
    return ReceiptPhotos::captureFile();
}
