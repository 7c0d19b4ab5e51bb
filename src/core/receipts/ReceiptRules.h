#pragma once

#include <QDateTime>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

// The rules of a receipt: its record, when a new one may be saved, and how its photograph is laid.
namespace ReceiptRules {

// What a press on the save button comes to.
enum class SaveCheck {
    Accepted,
    // No description typed (empty or the default text) or no photograph taken in this showing.
    Refused,
    // A photograph was taken but its copy could not be written: saving it would keep a receipt
    // without its photograph.
    PhotoNotKept,
};

// The day of the moment in local time: dd/mm/yyyy.
[[nodiscard]] QString dateText(const QDateTime &moment);

[[nodiscard]] SaveCheck check(const QString &text, const QString &defaultText, bool photographed,
                              const QString &photoPath);

// The record {date, desc, pic, id} saved at the moment (milliseconds since the epoch).
[[nodiscard]] QVariantMap record(qint64 moment, const QString &desc, const QString &photoPath);

// A record's id; -1 when it has none.
[[nodiscard]] qint64 idOf(const QVariantMap &record);

// The id a receipt saved at the moment gets in a list that holds these receipts: the moment, or
// one more than the greatest stored id when that is not below it (two saves in one millisecond, a
// clock set back), so that no two receipts share an id and a delete removes one receipt.
[[nodiscard]] qint64 nextId(qint64 moment, const QVariantList &stored);

// Where a photograph of the given size is drawn before it is turned 90° clockwise about its centre,
// so that turned it is as high as the area, or as wide where the area is the narrower for it (the
// whole photograph always shows), centred down the area and, when rightAligned, with its right
// edge on the area's right edge (else centred across). The rectangle is in the area's coordinates.
[[nodiscard]] QRectF turnedPhoto(const QSizeF &area, const QSizeF &photo, bool rightAligned);

} // namespace ReceiptRules
