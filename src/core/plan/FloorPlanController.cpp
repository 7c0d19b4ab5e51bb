#include "plan/FloorPlanController.h"

#include "accessibility/SpokenText.h"
#include "site/MapManager.h"

#include "plan/MapPictures.h"
#include "site/LocationCode.h"
#include "site/MapSite.h"
#include "plan/PlanGeometry.h"
#include "plan/PlanLoader.h"
#include "plan/RoutePainter.h"
#include "session/SessionManager.h"

#include "content/ContentReader.h"
#include "content/DataManager.h"
#include "theme/MallTheme.h"

#include <QDomElement>
#include <QFontMetricsF>
#include <QHash>

#include <cstdlib>

Q_LOGGING_CATEGORY(lcFloorPlan, "vendolo.floorplan", QtWarningMsg)

namespace {
// The floors whose plans are loaded or decoded, the one shown last first.
QList<FloorPlanController *> s_decoded;
} // namespace

FloorPlanController::FloorPlanController(QObject *parent)
    : QObject(parent)
    , m_plan(new PlanLoader(lcFloorPlan(), SETTLE_MS, this))
    , m_targets(new PlanTargetModel(this))
{
    connect(m_plan, &PlanLoader::settled, this, &FloorPlanController::adjust);
    connect(m_plan, &PlanLoader::imageRead, this, &FloorPlanController::planChanged);
    connect(DataManager::instance(), &DataManager::allLoaded, this, &FloorPlanController::readNames);
}

FloorPlanController::~FloorPlanController()
{
    s_decoded.removeOne(this);
    m_plan->release();
}

void FloorPlanController::setStageWidth(qreal width)
{
    if (qFuzzyCompare(m_stageWidth, width))
        return;
    m_stageWidth = width;
    m_labelSizes.clear();
    emit labelFontChanged();
    layoutLabels(m_labelZoom, m_labelArea);
}

QFont FloorPlanController::labelFont() const
{
    return MallTheme::instance()->fontAt(QStringLiteral("FuturaCondensedBold"), 12, PlanGeometry::markerScale(m_stageWidth));
}

QSizeF FloorPlanController::labelSize(const QString &text) const
{
    if (const auto known = m_labelSizes.constFind(text); known != m_labelSizes.cend())
        return *known;
    const QFontMetricsF metrics(labelFont());
    const qreal pad = 3 * PlanGeometry::markerScale(m_stageWidth);
    const QSizeF size(std::ceil(metrics.horizontalAdvance(text) + 2 * pad), std::ceil(metrics.height()));
    m_labelSizes.insert(text, size);
    return size;
}

void FloorPlanController::setNames(const QHash<QString, QString> &names)
{
    m_names = names;
    ++m_namesRevision;
    emit namesChanged();
    m_unitsRead = false;
    layoutLabels(m_labelZoom, m_labelArea);
}

QString FloorPlanController::nameOf(const QString &code) const
{
    return SpokenText::placeName(m_names.value(code), code);
}

// The stores and restaurants of the combined directory on this floor, by their unit's code: the
// first record of a code names it.
void FloorPlanController::readNames()
{
    QHash<QString, QString> names;
    const QString prefix = LocationCode::prefix(m_floor);
    for (const QDomElement &category : DataManager::instance()->all()) {
        for (QDomElement e = category.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString code = LocationCode::withoutBlanks(ContentReader::text(e, QStringLiteral("placeholder"))).trimmed();
            const QString name = ContentReader::text(e, QStringLiteral("name")).simplified();
            if (!prefix.isEmpty() && code.startsWith(prefix) && !name.isEmpty() && !names.contains(code))
                names.insert(code, name);
        }
    }
    m_namesLanguage = SessionManager::instance()->language();
    setNames(names);
}

QList<PlanLabels::Unit> FloorPlanController::labelUnits() const
{
    QList<PlanLabels::Unit> units;
    const qreal scale = m_plan->scale();
    if (!(scale > 0))
        return units;
    for (const PlanTargetModel::Target &t : m_targets->targets()) {
        const QString name = m_names.value(t.code);
        const auto pos = MapSite::pos(t.code);
        if (name.isEmpty() || !pos)
            continue;
        const qreal c = PlanGeometry::TARGET_CENTRE;
        units.append({t.code, name, QPointF((pos->x() + c) / scale, (pos->y() + c) / scale)});
    }
    return units;
}

void FloorPlanController::layoutLabels(qreal zoom, const QRectF &visible)
{
    if (!(zoom > 0))
        return;
    m_labelZoom = zoom;
    m_labelArea = visible;
    if (!m_unitsRead) {
        m_units = labelUnits();
        m_unitsRead = true;
    }
    const QList<PlanLabels::Unit> &units = m_units;
    const QList<PlanLabels::Label> laid = PlanLabels::layout(units, zoom, [this](const QString &text) {
        return labelSize(text);
    }, m_labelArea);
    QVariantList labels;
    labels.reserve(units.size());
    for (qsizetype i = 0; i < units.size(); ++i) {
        const PlanLabels::Label &l = laid[i];
        labels.append(QVariantMap{{QStringLiteral("code"), units[i].code}, {QStringLiteral("text"), l.text},
                                  {QStringLiteral("x"), l.box.x()}, {QStringLiteral("y"), l.box.y()},
                                  {QStringLiteral("width"), l.box.width()}, {QStringLiteral("height"), l.box.height()}});
    }
    m_labels = labels;
    emit labelsChanged();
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
    if (m_namesLanguage != language)
        DataManager::instance()->getAll(); // its completion brings the names
    if (!m_started) {
        m_started = true;
        m_plan->load(m_floor, QStringLiteral("floor%1-plan").arg(m_floor));
    }
    keepDecoded();
}

void FloorPlanController::keepDecoded()
{
    s_decoded.removeOne(this);
    s_decoded.prepend(this);
    bool neighbourKept = false;
    for (qsizetype i = 1; i < s_decoded.size();) {
        FloorPlanController *other = s_decoded.at(i);
        if (!neighbourKept && std::abs(other->m_floor - m_floor) == 1) {
            neighbourKept = true;
            ++i;
            continue;
        }
        s_decoded.removeAt(i);
        other->releasePlan();
    }
}

void FloorPlanController::releasePlan()
{
    m_started = false;
    m_plan->release();
    emit planChanged();
}

void FloorPlanController::adjust()
{
    const qreal scale = m_plan->scale();
    // The skins: one picture per colour, all of the same size at this plan scale.
    using namespace PlanGeometry;
    QHash<QRgb, QString> skins;
    QList<PlanTargetModel::Target> targets;
    for (const QString &code : MapManager::instance()->targetCodes(m_floor)) {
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
    m_unitsRead = false;
    layoutLabels(m_labelZoom, m_labelArea);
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
