#include "plan/FloorPlanController.h"

#include "plan/MapPictures.h"
#include "site/LocationCode.h"
#include "site/MapSite.h"
#include "plan/PlanGeometry.h"
#include "plan/PlanLoader.h"
#include "plan/RoutePainter.h"
#include "session/SessionManager.h"

#include <QHash>

Q_LOGGING_CATEGORY(lcFloorPlan, "vendolo.floorplan", QtWarningMsg)

FloorPlanController::FloorPlanController(QObject *parent)
    : QObject(parent)
    , m_plan(new PlanLoader(lcFloorPlan(), SETTLE_MS, this))
    , m_targets(new PlanTargetModel(this))
{
    connect(m_plan, &PlanLoader::settled, this, &FloorPlanController::adjust);
}

void FloorPlanController::setFloor(int floor)
{
    if (m_floor == floor)
        return;
    m_floor = floor;
    emit floorChanged();
}

void FloorPlanController::setPlanWidth(qreal width)
{
    if (m_plan->setWidth(width))
        emit planWidthChanged();
}

void FloorPlanController::setSettleDelay(int ms)
{
    if (m_plan->setSettleDelay(ms))
        emit settleDelayChanged();
}

void FloorPlanController::showing()
{
    const QString language = SessionManager::instance()->language();
    if (m_title.isEmpty() || language != m_language) {
        m_language = language;
        m_title = LocationCode::floorTitle(m_floor);
        emit titleChanged();
    }
    if (!m_started) {
        m_started = true;
        m_plan->load(m_floor, QStringLiteral("floor%1-plan").arg(m_floor));
    }
}

void FloorPlanController::adjust()
{
    const qreal scale = m_plan->scale();
    // The skins: one picture per colour, all of the same size at this plan scale.
    using namespace PlanGeometry;
    QHash<QRgb, QString> skins;
    QList<PlanTargetModel::Target> targets;
    const QString prefix = LocationCode::prefix(m_floor);
    for (int n = 1; n <= MapSite::lastNumber(m_floor); ++n) {
        const QString code = prefix + QString::number(n);
        const auto pos = MapSite::pos(code);
        if (!pos)
            continue;
        const QRgb rgb = MapSite::color(code).rgb();
        if (!skins.contains(rgb))
            skins.insert(rgb, MapPictures::instance()->put(
                                  QStringLiteral("floor%1-skin-%2").arg(m_floor).arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')),
                                  RoutePainter::circle(QColor::fromRgb(rgb), TARGET_SQUARE, TARGET_CENTRE, CIRCLE_RADIUS,
                                                       scale)));
        targets.append({code, target(*pos, scale), skins.value(rgb)});
    }
    m_targets->setTargets(targets);
    emit planChanged();
    emit settled();
}

QString FloorPlanController::targetAt(const QPointF &point) const
{
    QList<PlanGeometry::Target> targets;
    targets.reserve(m_targets->count());
    for (const PlanTargetModel::Target &t : m_targets->targets())
        targets.append({t.code, t.rect});
    return PlanGeometry::targetAt(targets, point);
}
