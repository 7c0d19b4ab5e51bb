/*
 * Draws antialiased shapes into images cleared to transparent first, as a new QImage's pixels are
 * uninitialised.
 */
#include "plan/RoutePainter.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace RoutePainter {

QImage circle(QColor color, qreal side, qreal centre, qreal radius, qreal planScale)
{
    // Rounded up and at least 1, so a tiny side still gives an image: side 25 at scale 2 gives 13.
    // planScale must be above 0.
    const int px = std::max(1, int(std::ceil(side / planScale)));
    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const qreal r = radius / planScale;
    p.drawEllipse(QPointF(centre / planScale, centre / planScale), r, r);
    return image;
}

QSize gridPictureSize(int columns, int rows, qreal cellSize)
{
    return {int(std::ceil(columns * cellSize)), int(std::ceil(rows * cellSize))};
}

QImage routeLine(const QList<QPair<QPoint, QPoint>> &segments, int columns, int rows, qreal cellSize, qreal width)
{
    QImage image(gridPictureSize(columns, rows, cellSize), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (segments.isEmpty())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // fromRgb ignores the alpha bits, which are 0 in ROUTE_COLOR, so the line is opaque.
    QPen pen{QColor::fromRgb(ROUTE_COLOR), width};
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    const auto centre = [cellSize](const QPoint &c) {
        return QPointF(c.x() * cellSize + cellSize / 2, c.y() * cellSize + cellSize / 2);
    };
    // Each segment is drawn on its own, so the round caps, not the join style, fill the corners
    // where two meet.
    for (const auto &[from, to] : segments)
        p.drawLine(centre(from), centre(to));
    return image;
}

} // namespace RoutePainter
