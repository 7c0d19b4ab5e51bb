/*
 * Pure calculations on receipts: none of these functions touches the disk or keeps state. Saving
 * runs check(), then record(), and the store passes the record's id through nextId() before
 * writing. turnedPhoto() is separate geometry for showing the photograph.
 */
#include "receipts/ReceiptRules.h"

#include <algorithm>
#include <cmath>

namespace ReceiptRules {

QString dateText(const QDateTime &moment)
{
    return moment.toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
}

SaveCheck check(const QString &text, const QString &defaultText, bool photographed, const QString &photoPath)
{
    if (text.isEmpty() || text == defaultText || !photographed)
        return SaveCheck::Refused;
    return photoPath.isEmpty() ? SaveCheck::PhotoNotKept : SaveCheck::Accepted;
}

QVariantMap record(qint64 moment, const QString &desc, const QString &photoPath)
{
    // The id is a double, as JSON numbers are; milliseconds since the epoch stay far below 2^53,
    // so it is exact.
    return {{QStringLiteral("date"), dateText(QDateTime::fromMSecsSinceEpoch(moment, Qt::LocalTime))},
            {QStringLiteral("desc"), desc},
            {QStringLiteral("pic"), photoPath},
            {QStringLiteral("id"), static_cast<double>(moment)}};
}

qint64 idOf(const QVariantMap &record)
{
    bool ok = false;
    const double id = record.value(QStringLiteral("id")).toDouble(&ok);
    return ok ? std::llround(id) : -1;
}

qint64 nextId(qint64 moment, const QVariantList &stored)
{
    // idOf() gives -1 for a record without an id, which comes to 0 here and raises nothing. With
    // moment 1000 and stored ids 1000 and 1005 the result is 1006.
    qint64 id = moment;
    for (const QVariant &r : stored)
        id = std::max(id, idOf(r.toMap()) + 1);
    return id;
}

// In a 300 by 400 area an 800 by 400 photograph scales by min(0.5, 0.75) = 0.5 to 400 by 200.
// Right-aligned, the result is (0, 100, 400, 200); centred across, it is (-50, 100, 400, 200), so
// x can be negative.
QRectF turnedPhoto(const QSizeF &area, const QSizeF &photo, bool rightAligned)
{
    if (area.isEmpty() || photo.isEmpty())
        return {};
    // Turned, the photograph's width runs down the area and its height across it.
    const qreal scale = std::min(area.height() / photo.width(), area.width() / photo.height());
    const qreal width = photo.width() * scale;
    const qreal height = photo.height() * scale;
    const qreal turnedLeft = rightAligned ? area.width() - height : (area.width() - height) / 2;
    // The unturned rectangle shares its centre with the turned one.
    const QPointF centre(turnedLeft + height / 2, area.height() / 2);
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

} // namespace ReceiptRules
