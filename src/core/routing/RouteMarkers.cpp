/*
 * Keeps the state of three plan markers and turns it into MapMarker values for drawing. The show,
 * hide and label methods set that state, and drawn() combines it with the plan scale, the growth
 * factor and the stored pictures. paint() has to run before drawn(), or the two circles come out
 * with an empty picture text. hide() and hideAll() clear only the shown flag, so a hidden marker
 * keeps its last cell and unit.
 */
#include "routing/RouteMarkers.h"

#include "plan/MapPictures.h"
#include "plan/PlanGeometry.h"
#include "plan/RoutePainter.h"
#include "site/MapSite.h"

#include <cmath>

namespace {

const QString ORIGIN = QStringLiteral("route-origin");
const QString DESTINATION = QStringLiteral("route-destination");

// The key does not depend on the scale, so a repaint puts its picture under the same key. The text
// put() returns is what drawn() hands out as the picture.
QString circle(const QString &key, QRgb color, qreal planScale)
{
    using namespace PlanGeometry;
    return MapPictures::instance()->put(
        key, RoutePainter::circle(QColor::fromRgb(color), CIRCLE_SQUARE, CIRCLE_CENTRE, CIRCLE_RADIUS, planScale));
}

} // namespace

RouteMarkers::Marker &RouteMarkers::marker(Which which)
{
    // Reuses the const overload's switch; casting const away is legal because this overload runs
    // only on a non-const object.
    return const_cast<Marker &>(std::as_const(*this).marker(which));
}

const RouteMarkers::Marker &RouteMarkers::marker(Which which) const
{
    switch (which) {
    case Which::Origin:
        return m_origin;
    case Which::Destination:
        return m_destination;
    case Which::Escalator:
        break;
    }
    return m_escalator;
}

void RouteMarkers::hideAll()
{
    m_origin.shown = false;
    m_destination.shown = false;
    m_escalator.shown = false;
}

void RouteMarkers::hide(Which which)
{
    marker(which).shown = false;
}

void RouteMarkers::showAt(Which which, const QString &code)
{
    const auto tile = MapSite::tile(code);
    Marker &m = marker(which);
    m.shown = tile.has_value();
    m.unit = MapSite::outline(code);
    if (tile)
        m.tile = *tile;
}

void RouteMarkers::showOn(Which which, const QPoint &tile)
{
    Marker &m = marker(which);
    m.shown = true;
    m.tile = tile;
    // Clears the outline an earlier showAt() may have left, or unitRect() would still report that
    // unit.
    m.unit = {};
}

void RouteMarkers::setLabelAbove(Which which, bool above)
{
    marker(which).labelAbove = above;
}

void RouteMarkers::placeLabels(Which first, Which second, qreal planScale)
{
    Marker &a = marker(first);
    Marker &b = marker(second);
    if (!a.shown || !b.shown)
        return;
    a.labelAbove = PlanGeometry::firstLabelAbove(rect(first, planScale), rect(second, planScale));
    b.labelAbove = !a.labelAbove;
}

QRectF RouteMarkers::unitRect(Which which, qreal planScale) const
{
    const Marker &m = marker(which);
    // The negated comparison refuses a NaN scale as well as zero and negative ones. Below, plan
    // pixels are divided by the scale: at planScale 2, an x of 200 becomes 100.
    if (m.unit.isEmpty() || !(planScale > 0))
        return {};
    const QRect &u = m.unit;
    return {u.x() / planScale, u.y() / planScale, u.width() / planScale, u.height() / planScale};
}

void RouteMarkers::paint(qreal planScale)
{
    // The painted scale starts at 0, so the first positive scale does get painted.
    if (qFuzzyCompare(m_paintedScale, planScale))
        return;
    m_paintedScale = planScale;
    m_originPicture = circle(ORIGIN, ORIGIN_COLOR, planScale);
    m_destinationPicture = circle(DESTINATION, DESTINATION_COLOR, planScale);
}

bool RouteMarkers::setEscalatorSize(const QSizeF &size)
{
    if (m_escalatorSize == size || size.isEmpty())
        return false;
    m_escalatorSize = size;
    return true;
}

bool RouteMarkers::setScale(qreal scale)
{
    if (qFuzzyCompare(m_scale, scale) || !(scale > 0))
        return false;
    m_scale = scale;
    return true;
}

QRectF RouteMarkers::rect(Which which, qreal planScale) const
{
    const qreal side = PlanGeometry::CIRCLE_SQUARE / planScale;
    // Only the escalator grows with m_scale: 48 by 48 at 1.5 becomes 72 by 72, while the circles
    // ignore it.
    const QSizeF size = which == Which::Escalator ? m_escalatorSize * m_scale : QSizeF(side, side);
    return PlanGeometry::pictureOnCell(marker(which).tile, size, planScale);
}

MapMarker RouteMarkers::drawn(Which which, qreal planScale, bool planShown, const QString &label) const
{
    const Marker &m = marker(which);
    MapMarker d;
    d.visible = m.shown && planShown;
    d.rect = rect(which, planScale);
    switch (which) {
    case Which::Origin:
        d.role = QStringLiteral("origin");
        d.picture = m_originPicture;
        // fromRgb() ignores the alpha byte, which is zero in these constants, so the colour is
        // opaque.
        d.color = QColor::fromRgb(ORIGIN_COLOR);
        break;
    case Which::Destination:
        d.role = QStringLiteral("destination");
        d.picture = m_destinationPicture;
        d.color = QColor::fromRgb(DESTINATION_COLOR);
        break;
    case Which::Escalator:
        d.role = QStringLiteral("escalator");
        d.picture = ESCALATOR_PICTURE;
        d.color = QColor::fromRgb(ESCALATOR_COLOR);
        break;
    }
    d.labelAbove = m.labelAbove;
    d.unitRect = unitRect(which, planScale);
    d.textSize = std::round(PlanGeometry::LABEL_TEXT * m_scale);
    d.label = label;
    return d;
}
