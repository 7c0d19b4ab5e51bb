/*
 * Builds the marker for the kiosk's configured place, reading the setting afresh on each call. The
 * place code yields both a floor and a tile, and the marker is filled in only when the tile exists
 * and the floors match. Its picture goes into MapPictures, and the marker carries just the key.
 */
#include "plan/HereMarker.h"

#include "foundation/Settings.h"
#include "plan/MapPictures.h"
#include "plan/PlanGeometry.h"
#include "plan/RoutePainter.h"
#include "site/LocationCode.h"
#include "site/MapSite.h"

#include <QCoreApplication>

#include <cmath>

namespace HereMarker {

QString place()
{
    return Settings::kioskLocation();
}

int floor()
{
    const QString code = place();
    return code.isEmpty() ? -1 : LocationCode::floorOf(code);
}

QString label()
{
    return QCoreApplication::translate("HereMarker", "You are here");
}

MapMarker on(int floor, qreal planScale, qreal markerScale)
{
    MapMarker m;
    m.role = QStringLiteral("here");
    const QString code = place();
    const auto tile = MapSite::tile(code);
    // The parameter hides the function, hence the qualified call. Negating the comparison turns
    // away a NaN scale as well as zero, before circleMarker divides by it.
    if (!tile || floor != HereMarker::floor() || !(planScale > 0))
        return m;
    using namespace PlanGeometry;
    m.visible = true;
    m.rect = circleMarker(*tile, planScale);
    // One picture per plan scale, kept under its own name.
    static qreal paintedAt = 0;
    static QString picture;
    // Every put() makes a new key, so storing again only when the scale changes keeps the key
    // steady between calls.
    if (!qFuzzyCompare(paintedAt, planScale) || picture.isEmpty()) {
        paintedAt = planScale;
        picture = MapPictures::instance()->put(QStringLiteral("kiosk-here"),
                                               RoutePainter::circle(QColor::fromRgb(COLOR), CIRCLE_SQUARE, CIRCLE_CENTRE,
                                                                    CIRCLE_RADIUS, planScale));
    }
    m.picture = picture;
    m.color = QColor::fromRgb(COLOR);
    m.label = label();
    m.labelAbove = true;
    m.textSize = std::round(LABEL_TEXT * markerScale);
    return m;
}

} // namespace HereMarker
