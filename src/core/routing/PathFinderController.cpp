#include "routing/PathFinderController.h"

#include "plan/MapPictures.h"
#include "plan/PlanGeometry.h"
#include "plan/RoutePainter.h"
#include "routing/RouteTexts.h"
#include "routing/AStarMap.h"
#include "content/ContentElement.h"
#include "session/SessionManager.h"

#include <QTimer>

Q_LOGGING_CATEGORY(lcPathFinder, "vendolo.pathfinder", QtWarningMsg)

namespace {

const QString PLAN = QStringLiteral("route-plan");
const QString ROUTE = QStringLiteral("route-line");
const QString ORIGIN = QStringLiteral("route-origin");
const QString DESTINATION = QStringLiteral("route-destination");

QString placeholderOf(const QVariant &shop)
{
    QString code;
    if (shop.metaType() == QMetaType::fromType<ContentElement>()) {
        const ContentElement e = shop.value<ContentElement>();
        code = e.hasAttribute(QStringLiteral("placeholder")) ? e.attribute(QStringLiteral("placeholder"))
                                                             : e.text(QStringLiteral("placeholder"));
    } else if (shop.canConvert<QVariantMap>() && shop.metaType() != QMetaType::fromType<QString>()) {
        code = shop.toMap().value(QStringLiteral("placeholder")).toString();
    } else {
        code = shop.toString();
    }
    return code.remove(QLatin1Char(' '));
}

} // namespace

PathFinderController::PathFinderController(QObject *parent)
    : QObject(parent)
    , m_language(SessionManager::instance()->language())
{
}

PathFinderController::~PathFinderController() = default;

bool PathFinderController::italian() const
{
    return SessionManager::instance()->isItalian();
}

QString PathFinderController::findLabel() const
{
    return RouteTexts::findButton(italian());
}

QString PathFinderController::goLabel() const
{
    return RouteTexts::goButton(italian());
}

qreal PathFinderController::restingTop(qreal areaHeight, qreal planHeight, qreal clearTop) const
{
    return PlanGeometry::restingTop(areaHeight, planHeight, clearTop);
}

void PathFinderController::setPlanWidth(qreal width)
{
    if (qFuzzyCompare(m_planWidth, width))
        return;
    m_planWidth = width;
    emit planWidthChanged();
}

void PathFinderController::setEscalatorSize(const QSizeF &size)
{
    if (m_escalatorSize == size || size.isEmpty())
        return;
    m_escalatorSize = size;
    emit markersChanged();
}

void PathFinderController::setSettleDelay(int ms)
{
    if (m_settleDelay == ms)
        return;
    m_settleDelay = ms;
    emit settleDelayChanged();
}

void PathFinderController::setDescription(const QString &text)
{
    if (m_description == text)
        return;
    m_description = text;
    emit descriptionChanged();
}

void PathFinderController::setGoVisible(bool visible)
{
    if (m_goVisible == visible)
        return;
    m_goVisible = visible;
    emit goVisibleChanged();
}

void PathFinderController::showing()
{
    const QString language = SessionManager::instance()->language();
    if (language != m_language) {
        m_language = language;
        emit labelsChanged();
        emit markersChanged(); // the marker labels follow the language too
    }
    emit resetRequested();
}

void PathFinderController::update(const QString &placeholder, const QString &kind)
{
    Q_UNUSED(kind)
    m_mode = DESTINATION_ONLY;
    setGoVisible(false);
    m_destination = QString(placeholder).remove(QLatin1Char(' '));
    m_escalator.reset();
    emit modeChanged();
    const int floor = MapSite::floorOf(m_destination);
    openFloorView(floor);
    setDescription(RouteTexts::description(RouteTexts::View::DestinationOnly, italian(), floor));
}

void PathFinderController::findPath(const QVariant &shop)
{
    findPathFrom(placeholderOf(shop));
}

void PathFinderController::findPathFrom(const QString &code)
{
    setGoVisible(false);
    m_origin = QString(code).remove(QLatin1Char(' '));
    emit modeChanged();
    if (m_origin == m_destination)
        return;
    const int originFloor = MapSite::floorOf(m_origin);
    const int destinationFloor = MapSite::floorOf(m_destination);
    if (originFloor != destinationFloor) {
        m_mode = TO_ESCALATOR;
        m_escalator.reset();
        emit modeChanged();
        openFloorView(originFloor);
        setDescription(RouteTexts::description(RouteTexts::View::FirstLeg, italian(), originFloor, destinationFloor));
        return;
    }
    m_mode = SAME_FLOOR;
    emit modeChanged();
    sameFloorRoute();
}

void PathFinderController::continueRoute()
{
    if (m_mode != TO_ESCALATOR)
        return;
    emit resetRequested();
    m_mode = FROM_ESCALATOR;
    emit modeChanged();
    setGoVisible(false);
    openFloorView(MapSite::floorOf(m_destination));
    setDescription(QString());
}

void PathFinderController::findPressed()
{
    if (m_mode == SAME_FLOOR || m_mode == FROM_ESCALATOR || m_mode == TO_ESCALATOR)
        update(m_destination, QString());
}

void PathFinderController::openFloorView(int floor)
{
    ++m_generation;
    m_originMarker.shown = false;
    m_destinationMarker.shown = false;
    m_escalatorMarker.shown = false;
    clearRoute();
    m_planShown = false;
    m_plan = QImage();
    m_planPicture.clear();
    m_planImageSize = {};
    m_grid.reset();
    m_gridFloor = -1;
    m_floor = floor;
    // A code whose first letter names no floor loads no plan and keeps the title shown.
    if (floor >= 0)
        m_title = MapSite::floorTitle(floor, italian());
    emit viewChanged();
    emit markersChanged();
    emit routeChanged();
    if (floor < 0)
        return;
    const int generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] { planLoaded(generation); });
}

void PathFinderController::planLoaded(int generation)
{
    if (generation != m_generation)
        return;
    QString error;
    const QImage plan = MapSite::readPlan(m_floor, &error);
    if (plan.isNull()) {
        qCWarning(lcPathFinder) << "plan of floor" << m_floor << "not readable:" << error;
        return; // the spinner stays in sight
    }
    m_plan = plan;
    m_planImageSize = plan.size();
    QTimer::singleShot(m_settleDelay, this, [this, generation] { adjust(generation); });
}

void PathFinderController::adjust(int generation)
{
    if (generation != m_generation)
        return;
    m_planScale = MapSite::planScale(m_planWidth, m_plan);
    m_planPicture = MapPictures::instance().put(PLAN, m_plan);
    m_planShown = true;
    paintMarkers();
    emit viewChanged();
    emit settled();

    if (m_mode == DESTINATION_ONLY || m_mode == SAME_FLOOR) {
        m_escalatorMarker.shown = false;
        showMarker(m_destinationMarker, m_destination);
        m_destinationMarker.labelAbove = true;
        emit markersChanged();
        readGrid(m_floor, m_mode == SAME_FLOOR ? Then::SameFloor : Then::Nothing);
        if (m_mode == SAME_FLOOR)
            sameFloorRoute();
    } else if (m_mode == TO_ESCALATOR) {
        showMarker(m_originMarker, m_origin);
        m_originMarker.labelAbove = true;
        emit markersChanged();
        readGrid(m_floor, Then::ToEscalator);
    } else if (m_mode == FROM_ESCALATOR) {
        showMarker(m_destinationMarker, m_destination);
        m_originMarker.shown = false;
        if (m_escalator) {
            m_escalatorMarker.shown = true;
            m_escalatorMarker.tile = m_escalator->tile;
            placeLabels(m_destinationMarker, destinationMarker(), m_escalatorMarker, escalatorMarker());
        }
        emit markersChanged();
        setDescription(RouteTexts::description(RouteTexts::View::SecondLeg, italian(), m_floor));
        readGrid(m_floor, Then::FromEscalator);
    }
}

void PathFinderController::readGrid(int floor, Then then)
{
    const int generation = m_generation;
    const int planHeight = m_planImageSize.height();
    QTimer::singleShot(0, this, [this, generation, floor, planHeight, then] {
        if (generation != m_generation)
            return;
        std::unique_ptr<AStarMap> grid = MapSite::readGrid(floor, planHeight);
        if (!grid) {
            qCWarning(lcPathFinder) << "grid of floor" << floor << "not readable";
            return; // the plan stays without route
        }
        m_grid = std::move(grid);
        m_gridFloor = floor;
        m_cellSize = PlanGeometry::cellSize(m_planScale);
        emit routeChanged();
        gridRead(then);
    });
}

void PathFinderController::gridRead(Then then)
{
    switch (then) {
    case Then::Nothing:
    case Then::SameFloor:
        // A same-floor start chosen while the grid was still being read is drawn now.
        if (m_mode == SAME_FLOOR)
            sameFloorRoute();
        break;
    case Then::ToEscalator:
        moveToEscalator();
        break;
    case Then::FromEscalator:
        moveFromEscalator();
        break;
    }
}

void PathFinderController::sameFloorRoute()
{
    setDescription(RouteTexts::description(RouteTexts::View::SameFloor, italian(), m_floor));
    // Before the destination's plan has settled there is nowhere to draw yet; the settle step
    // comes back here.
    if (!m_planShown)
        return;
    showMarker(m_originMarker, m_origin);
    placeLabels(m_originMarker, originMarker(), m_destinationMarker, destinationMarker());
    emit markersChanged();
    // The grid read for the destination is normally there already; if not, its reading comes back.
    if (!m_grid)
        return;
    const auto from = MapSite::tile(m_origin);
    const auto to = MapSite::tile(m_destination);
    if (from && to)
        solve(*from, *to);
}

void PathFinderController::moveToEscalator()
{
    m_destinationMarker.shown = false;
    const auto from = MapSite::tile(m_origin);
    if (!from) {
        emit markersChanged();
        return; // no cell to leave from: no escalator, no route, nothing to continue
    }
    m_escalator = MapSite::nearestEscalator(*from);
    m_escalatorMarker.shown = true;
    m_escalatorMarker.tile = m_escalator->tile;
    placeLabels(m_originMarker, originMarker(), m_escalatorMarker, escalatorMarker());
    emit markersChanged();
    solve(*from, m_escalator->tile);
    setGoVisible(true);
}

void PathFinderController::moveFromEscalator()
{
    const auto to = MapSite::tile(m_destination);
    if (m_escalator && to)
        solve(m_escalator->tile, *to);
}

void PathFinderController::solve(const QPoint &from, const QPoint &to)
{
    clearRoute();
    if (!m_grid)
        return;
    const QList<AStarCell *> route = m_grid->solve(from, to, false);
    m_result = m_grid->result();
    QList<QPair<QPoint, QPoint>> segments;
    segments.reserve(route.size());
    for (const AStarCell *cell : route) {
        m_routeCells.append(cell->position());
        if (cell->parent)
            segments.append({cell->position(), cell->parent->position()});
    }
    if (!segments.isEmpty()) {
        const QImage line = RoutePainter::routeLine(segments, m_grid->mapWidth(), m_grid->mapHeight(), m_cellSize);
        m_routeSize = line.size();
        m_routePicture = MapPictures::instance().put(ROUTE, line);
        m_routeVisible = true;
    }
    qCDebug(lcPathFinder) << "route" << from << "->" << to << m_result << route.size();
    emit routeChanged();
}

void PathFinderController::clearRoute()
{
    m_routeVisible = false;
    m_routeCells.clear();
    m_result.clear();
}

void PathFinderController::showMarker(Marker &marker, const QString &code)
{
    const auto tile = MapSite::tile(code);
    marker.shown = tile.has_value();
    if (tile)
        marker.tile = *tile;
}

void PathFinderController::placeLabels(Marker &first, const MapMarker &firstDrawn, Marker &second,
                                       const MapMarker &secondDrawn)
{
    if (!first.shown || !second.shown)
        return;
    first.labelAbove = PlanGeometry::firstLabelAbove(firstDrawn.rect, secondDrawn.rect);
    second.labelAbove = !first.labelAbove;
}

void PathFinderController::paintMarkers()
{
    if (qFuzzyCompare(m_markerScale, m_planScale))
        return;
    using namespace PlanGeometry;
    m_markerScale = m_planScale;
    m_originPicture = MapPictures::instance().put(
        ORIGIN, RoutePainter::circle(QColor::fromRgb(ORIGIN_COLOR), CIRCLE_SQUARE, CIRCLE_CENTRE, CIRCLE_RADIUS, m_planScale));
    m_destinationPicture = MapPictures::instance().put(
        DESTINATION,
        RoutePainter::circle(QColor::fromRgb(DESTINATION_COLOR), CIRCLE_SQUARE, CIRCLE_CENTRE, CIRCLE_RADIUS, m_planScale));
}

MapMarker PathFinderController::drawn(const Marker &m, const QString &picture, QSizeF pictureSize,
                                      const QString &label, QRgb color) const
{
    MapMarker d;
    d.visible = m.shown && m_planShown;
    d.rect = PlanGeometry::pictureOnCell(m.tile, pictureSize, m_planScale);
    d.picture = picture;
    d.labelAbove = m.labelAbove;
    d.labelRect = PlanGeometry::label(d.rect, m.labelAbove);
    d.label = label;
    d.color = QColor::fromRgb(color);
    return d;
}

MapMarker PathFinderController::originMarker() const
{
    const qreal side = PlanGeometry::CIRCLE_SQUARE / m_planScale;
    return drawn(m_originMarker, m_originPicture, {side, side}, RouteTexts::originLabel(italian()), ORIGIN_COLOR);
}

MapMarker PathFinderController::destinationMarker() const
{
    const qreal side = PlanGeometry::CIRCLE_SQUARE / m_planScale;
    return drawn(m_destinationMarker, m_destinationPicture, {side, side}, RouteTexts::destinationLabel(italian()),
                 DESTINATION_COLOR);
}

MapMarker PathFinderController::escalatorMarker() const
{
    return drawn(m_escalatorMarker, ESCALATOR_PICTURE, m_escalatorSize, RouteTexts::escalatorLabel(italian()),
                 ESCALATOR_COLOR);
}

QVariantList PathFinderController::routeCells() const
{
    QVariantList cells;
    cells.reserve(m_routeCells.size());
    for (const QPoint &c : m_routeCells)
        cells.append(c);
    return cells;
}
