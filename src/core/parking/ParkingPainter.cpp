/*
 * Draws an antialiased circle outline into a transparent picture.
 */
#include "parking/ParkingPainter.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace ParkingPainter {

QImage ring(int side, qreal diameter, qreal lineWidth)
{
    // At least one pixel each way, since a painter cannot draw on a null image.
    QImage image(std::max(1, side), std::max(1, side), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (side <= 0 || diameter <= 0)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(RING_COLOR), lineWidth));
    p.setBrush(Qt::NoBrush);
    const qreal r = diameter / 2;
    // The line straddles the circle, so half of lineWidth falls outside the diameter.
    p.drawEllipse(QPointF(side / 2.0, side / 2.0), r, r);
    return image;
}

} // namespace ParkingPainter
