#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// Small pictograms of the kinds of goods (a dress, a shoe, a cup, ...), kept as SVG in a 24 x 24
// view box and drawn in any colour.
namespace Glyphs {

[[nodiscard]] QByteArray svg(const QString &name, const QColor &color);
void draw(QPainter &painter, const QString &name, const QRectF &box, const QColor &color);

} // namespace Glyphs
