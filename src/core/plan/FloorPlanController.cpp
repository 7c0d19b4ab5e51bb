#include "plan/FloorPlanController.h"

#include "plan/MapPictures.h"
#include "site/MapSite.h"
#include "plan/PlanGeometry.h"
#include "plan/RoutePainter.h"
#include "session/SessionManager.h"

#include <QHash>
#include <QTimer>

Q_LOGGING_CATEGORY(lcFloorPlan, "vendolo.floorplan", QtWarningMsg)

FloorPlanController::FloorPlanController(QObject *parent)
    : QObject(parent)
{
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
    if (qFuzzyCompare(m_planWidth, width))
        return;
    m_planWidth = width;
    emit planWidthChanged();
}

void FloorPlanController::setSettleDelay(int ms)
{
    if (m_settleDelay == ms)
        return;
    m_settleDelay = ms;
    emit settleDelayChanged();
}

void FloorPlanController::showing()
{
    const QString language = SessionManager::instance()->language();
    if (m_title.isEmpty() || language != m_language) {
        m_language = language;
        m_title = MapSite::floorTitle(m_floor, SessionManager::instance()->isItalian());
        emit titleChanged();
    }
    if (!m_started) {
        m_started = true;
        QTimer::singleShot(0, this, &FloorPlanController::loadPlan);
    }
}

void FloorPlanController::loadPlan()
{
    QString error;
    const QImage plan = MapSite::readPlan(m_floor, &error);
    if (plan.isNull()) {
        qCWarning(lcFloorPlan) << "plan of floor" << m_floor << "not readable:" << error;
        return; // the spinner stays in sight and no targets are made
    }
    m_plan = plan;
    m_planImageSize = plan.size();
    QTimer::singleShot(m_settleDelay, this, &FloorPlanController::adjust);
}

void FloorPlanController::adjust()
{
    m_planScale = MapSite::planScale(m_planWidth, m_plan);
    m_planPicture = MapPictures::instance().put(QStringLiteral("floor%1-plan").arg(m_floor), m_plan);
    m_plan = QImage(); // the store holds it now

    // The skins: one picture per colour, all of the same size at this plan scale.
    using namespace PlanGeometry;
    QHash<QRgb, QString> skins;
    m_targets.clear();
    const QString prefix = MapSite::prefix(m_floor);
    for (int n = 1; n <= MapSite::lastNumber(m_floor); ++n) {
        const QString code = prefix + QString::number(n);
        const auto pos = MapSite::pos(code);
        if (!pos)
            continue;
        const QRgb rgb = MapSite::color(code).rgb();
        if (!skins.contains(rgb))
            skins.insert(rgb, MapPictures::instance().put(
                                  QStringLiteral("floor%1-skin-%2").arg(m_floor).arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')),
                                  RoutePainter::circle(QColor::fromRgb(rgb), TARGET_SQUARE, TARGET_CENTRE, CIRCLE_RADIUS,
                                                       m_planScale)));
        m_targets.append({code, target(*pos, m_planScale), skins.value(rgb)});
    }
    m_planShown = true;
    emit planChanged();
    emit settled();
}

QVariantList FloorPlanController::targets() const
{
    QVariantList list;
    list.reserve(m_targets.size());
    for (const Target &t : m_targets)
        list.append(QVariantMap{{QStringLiteral("code"), t.code},
                                {QStringLiteral("x"), t.rect.x()},
                                {QStringLiteral("y"), t.rect.y()},
                                {QStringLiteral("size"), t.rect.width()},
                                {QStringLiteral("skin"), t.skin}});
    return list;
}

QString FloorPlanController::targetAt(const QPointF &point) const
{
    QList<PlanGeometry::Target> targets;
    targets.reserve(m_targets.size());
    for (const Target &t : m_targets)
        targets.append({t.code, t.rect});
    return PlanGeometry::targetAt(targets, point);
}
