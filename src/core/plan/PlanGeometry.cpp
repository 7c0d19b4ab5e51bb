/*
 * Converts grid cells and plan pixels to viewport coordinates by dividing by the plan scale, which
 * callers must keep above zero. Marker rectangles build on cellCentre, while the remaining
 * functions settle resting position, marker growth, label sides and touch hits.
 */
#include "plan/PlanGeometry.h"

#include <algorithm>

namespace PlanGeometry {

qreal cellSize(qreal planScale)
{
    return CELL / planScale;
}

QPointF cellCentre(const QPoint &tile, qreal planScale)
{
    // Tile (10, 5) at scale 2 gives (84 / 2, 44 / 2) = (42, 22).
    return {(CELL * tile.x() + CELL / 2) / planScale, (CELL * tile.y() + CELL / 2) / planScale};
}

QRectF pictureOnCell(const QPoint &tile, const QSizeF &pictureSize, qreal planScale)
{
    const QPointF c = cellCentre(tile, planScale);
    return {c.x() - pictureSize.width() / 2, c.y() - pictureSize.height() / 2, pictureSize.width(),
            pictureSize.height()};
}

QRectF circleMarker(const QPoint &tile, qreal planScale)
{
    const qreal side = CIRCLE_SQUARE / planScale;
    return pictureOnCell(tile, {side, side}, planScale);
}

qreal restingTop(qreal areaHeight, qreal planHeight, qreal clearTop)
{
    const qreal centred = (areaHeight - planHeight) / 2;
    const qreal lowest = areaHeight - planHeight;
    // For area 1000 and plan 600, centred is 200 and lowest 400: clearTop 300 gives 300, clearTop
    // 500 gives 400.
    return std::max(centred, std::min(clearTop, lowest));
}

qreal markerScale(qreal stageWidth)
{
    return std::clamp(stageWidth / 480, qreal(1), qreal(2.25));
}

bool firstLabelAbove(const QRectF &first, const QRectF &second)
{
    return first.top() < second.top();
}

QRectF target(const QPoint &pos, qreal planScale)
{
    const qreal side = TARGET_SQUARE / planScale;
    // The offset is subtracted after the division, so it stays the same on screen at any scale.
    return {pos.x() / planScale - TARGET_OFFSET, pos.y() / planScale - TARGET_OFFSET, side, side};
}

QString targetAt(const QList<Target> &targets, const QPointF &point)
{
    for (auto it = targets.crbegin(); it != targets.crend(); ++it)
        if (it->rect.contains(point))
            return it->code;
    return {};
}

} // namespace PlanGeometry
