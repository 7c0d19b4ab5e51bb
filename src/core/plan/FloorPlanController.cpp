/*
 * Ties a floor's title, plan scene and tap targets together. setFloor() has to come before the
 * first showing(), which loads the plan once and builds the title. When the scene has settled,
 * makeTargets() rebuilds the targets and the marker at the current plan scale, and targetAt()
 * answers touches from that same list.
 */
#include "plan/FloorPlanController.h"

#include "plan/HereMarker.h"
#include "plan/MapPictures.h"
#include "plan/PlanGeometry.h"
#include "plan/RoutePainter.h"
#include "session/SessionManager.h"
#include "site/LocationCode.h"
#include "site/MapManager.h"
#include "site/MapSite.h"

#include <QHash>

Q_LOGGING_CATEGORY(lcFloorPlan, "vendolo.floorplan", QtWarningMsg)

FloorPlanController::FloorPlanController(QObject *parent)
    : QObject(parent)
    , m_scene(new PlanScene(lcFloorPlan(), SETTLE_MS, this))
    , m_targets(new PlanTargetModel(this))
{
    connect(m_scene, &PlanScene::settled, this, &FloorPlanController::makeTargets);
    connect(m_scene, &PlanScene::stageWidthChanged, this, &FloorPlanController::placeHere);
}

FloorPlanController::~FloorPlanController()
{
    // The scene is a child, deleted only after this body, so it can still be used here.
    m_scene->plan()->release();
}

void FloorPlanController::placeHere()
{
    // A width change can arrive before the plan is shown. Nothing is placed then; makeTargets()
    // comes back here once the scene settles.
    if (m_scene->planShown())
        m_scene->setMarkers({HereMarker::on(m_floor, m_scene->planScale(), m_scene->markerScale())});
}

void FloorPlanController::setFloor(int floor)
{
    if (m_floor == floor)
        return;
    m_floor = floor;
    emit floorChanged();
}

void FloorPlanController::showing()
{
    const QString language = SessionManager::instance()->language();
    // The empty title covers the first showing; after that only a change of language rebuilds it.
    if (m_title.isEmpty() || language != m_language) {
        m_language = language;
        m_title = LocationCode::floorTitle(m_floor);
        emit titleChanged();
        placeHere(); // its label in the new language
    }
    if (!m_started) {
        m_started = true;
        m_scene->load(m_floor, QStringLiteral("floor%1-plan").arg(m_floor));
    }
    m_scene->showing();
}

void FloorPlanController::makeTargets()
{
    const qreal scale = m_scene->planScale();
    // The skins: one picture per colour, all of the same size at this plan scale.
    using namespace PlanGeometry;
    QHash<QRgb, QString> skins;
    QList<PlanTargetModel::Target> targets;
    // The order of the codes is kept in the target list and decides which of two overlapping
    // squares is on top. A code without a position gets no target.
    for (const QString &code : MapManager::instance()->targetCodes(m_floor)) {
        const auto pos = MapSite::pos(code);
        if (!pos)
            continue;
        const QRgb rgb = MapSite::color(code).rgb();
        // Each colour is drawn once per rebuild and shared by its units. Green on floor 1 is named
        // "floor1-skin-00ff00": the alpha is masked off and the hex padded to six digits.
        if (!skins.contains(rgb))
            skins.insert(rgb, MapPictures::instance()->put(
                                  QStringLiteral("floor%1-skin-%2").arg(m_floor).arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')),
                                  RoutePainter::circle(QColor::fromRgb(rgb), TARGET_SQUARE, TARGET_CENTRE, CIRCLE_RADIUS,
                                                       scale)));
        targets.append({code, target(*pos, scale), skins.value(rgb)});
    }
    m_targets->setTargets(targets);
    // The marker is placed with the plan scale too, so it is renewed along with the targets.
    placeHere();
}

QString FloorPlanController::targetAt(const QPointF &point) const
{
    // Copies only code and rectangle, in the same order, so that a touch is tested against the
    // very squares the model holds.
    QList<PlanGeometry::Target> targets;
    targets.reserve(m_targets->count());
    for (const PlanTargetModel::Target &t : m_targets->targets())
        targets.append({t.code, t.rect});
    return PlanGeometry::targetAt(targets, point);
}
