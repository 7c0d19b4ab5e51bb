#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QSize>

// Paints the map screens' pictures once into transparent images: circle markers and tap-target
// skins at a plan scale, and route lines over the grid.
namespace RoutePainter {

inline constexpr QRgb ROUTE_COLOR = 0xA5282C;

// A filled circle of `radius` plan pixels centred `centre` plan pixels from the left and top of a
// transparent square `side` plan pixels wide, all divided by the plan scale.
[[nodiscard]] QImage circle(QColor color, qreal side, qreal centre, qreal radius, qreal planScale);

// One straight segment per pair of grid cells, centre to centre, `width` screen pixels wide, on a
// transparent picture of `columns` × `rows` cells of `cellSize` screen pixels.
[[nodiscard]] QImage routeLine(const QList<QPair<QPoint, QPoint>> &segments, int columns, int rows, qreal cellSize,
                               qreal width);

// The picture size of a grid at a cell size (rounded up to whole pixels).
[[nodiscard]] QSize gridPictureSize(int columns, int rows, qreal cellSize);

} // namespace RoutePainter
