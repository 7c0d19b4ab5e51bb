#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Where things sit on a floor plan shown in a viewport at zoom 1: grid cells, markers, their labels
// and the tap targets. Plan pixels are pixels of the 1000-pixel-wide plan; the plan scale is plan
// pixels per viewport pixel (1000 ÷ the width the plan is shown at).
namespace PlanGeometry {

inline constexpr qreal CELL = 8;                 // plan pixels per grid cell
inline constexpr qreal CIRCLE_SQUARE = 42;       // circle marker picture side, plan pixels
inline constexpr qreal CIRCLE_CENTRE = 20;       // circle centre from the picture's left and top
inline constexpr qreal CIRCLE_RADIUS = 20;
inline constexpr qreal TARGET_SQUARE = 60;       // tap target side, plan pixels
inline constexpr qreal TARGET_CENTRE = 30;
inline constexpr qreal TARGET_OFFSET = 3;        // screen pixels the targets are moved up and left
inline constexpr qreal LABEL_HEIGHT = 20;         // route marker label, screen pixels
inline constexpr qreal LABEL_TEXT = 14;          // label text, pixels
// The colour around the building on the plan pictures, and of the panel the plan lies in.
inline constexpr unsigned SURROUND = 0xECEEF1;

// How much the route screen's marker labels and escalator picture grow on a stage of that width:
// 1 up to 480 pixels, then with the width, up to 2.25 at 1080, so that they keep their share of the
// screen as the header and the buttons do.
[[nodiscard]] qreal markerScale(qreal stageWidth);

// Screen pixels per grid cell at zoom 1.
[[nodiscard]] qreal cellSize(qreal planScale);
// The centre of a grid cell in the viewport at zoom 1.
[[nodiscard]] QPointF cellCentre(const QPoint &tile, qreal planScale);
// A picture of the given size whose centre lies on the cell's centre.
[[nodiscard]] QRectF pictureOnCell(const QPoint &tile, const QSizeF &pictureSize, qreal planScale);
// The circle marker picture of a cell.
[[nodiscard]] QRectF circleMarker(const QPoint &tile, qreal planScale);
// With two markers shown, the higher one's label goes above and the other's below; on equal tops the
// first-named marker's label goes below. Returns whether the first marker's label goes above.
[[nodiscard]] bool firstLabelAbove(const QRectF &first, const QRectF &second);

// The top of a plan of `planHeight` resting in an area `areaHeight` high (both from the area's top):
// centred, unless that puts it over the screen's own controls, which end at `clearTop`; then it is
// lowered as far as they need, but never so far that its bottom leaves the area. A plan taller than
// the area stays centred.
[[nodiscard]] qreal restingTop(qreal areaHeight, qreal planHeight, qreal clearTop);

// The tap target of a unit whose target corner is at `pos` (plan pixels).
[[nodiscard]] QRectF target(const QPoint &pos, qreal planScale);

struct Target
{
    QString code;
    QRectF rect;
};
// The target a touch at `point` reaches: of those containing it, the last one (the highest number,
// targets being listed by number). Empty when none contains it.
[[nodiscard]] QString targetAt(const QList<Target> &targets, const QPointF &point);

} // namespace PlanGeometry
