/*
 * Drives the route view: it turns a chosen store and start into floor plans, markers, route lines
 * and texts. The planner holds the mode and solves the legs, the scene loads and shows the plan,
 * and this class moves between them. Drawing runs in stages: openFloorView() clears the old view
 * and loads a plan, adjust() places markers once it has settled, readGrid() fetches the grid on a
 * later event loop turn, and gridRead() draws the leg for the mode. A generation counter links
 * those stages, so a grid requested for an earlier view is ignored.
 */
#include "routing/PathFinderController.h"

#include "content/ContentRecord.h"
#include "content/ContentElement.h"
#include "plan/HereMarker.h"
#include "plan/PlanGeometry.h"
#include "routing/RouteSummary.h"
#include "routing/RouteTexts.h"
#include "accessibility/SpokenText.h"
#include "session/SessionManager.h"
#include "site/LocationCode.h"
#include "site/MapSite.h"

#include <QTimer>

Q_LOGGING_CATEGORY(lcPathFinder, "vendolo.pathfinder", QtWarningMsg)

namespace {

const QString PLAN = QStringLiteral("route-plan");

using Which = RouteMarkers::Which;

// Plain text is ruled out explicitly, so that a bare location code is not searched for record
// fields.
bool isRecord(const QVariant &shop)
{
    return shop.metaType() == QMetaType::fromType<ContentElement>()
        || (shop.canConvert<QVariantMap>() && shop.metaType() != QMetaType::fromType<QString>());
}

// The location code of a store given as a content element, a search record or the bare code.
QString placeholderOf(const QVariant &shop)
{
    return isRecord(shop) ? ContentRecord::field(shop, QStringLiteral("placeholder")) : shop.toString();
}

} // namespace

PathFinderController::PathFinderController(QObject *parent)
    : QObject(parent)
    , m_scene(new PlanScene(lcPathFinder(), SETTLE_MS, this))
    , m_language(SessionManager::instance()->language())
{
    connect(m_scene, &PlanScene::settled, this, &PathFinderController::adjust);
    connect(m_scene, &PlanScene::planChanged, this, &PathFinderController::viewChanged);
    // Labels and the escalator picture grow with the stage.
    connect(m_scene, &PlanScene::stageWidthChanged, this, [this] {
        if (m_markers.setScale(m_scene->markerScale()))
            publishMarkers();
    });
    // The sentence names the view's stores and escalator, in the language of the labels.
    for (auto changed : {&PathFinderController::modeChanged, &PathFinderController::markersChanged,
                         &PathFinderController::labelsChanged})
        connect(this, changed, this, &PathFinderController::summaryChanged);
}

PathFinderController::~PathFinderController() = default;

QString PathFinderController::findLabel() const
{
    return RouteTexts::findButton();
}

QString PathFinderController::goLabel() const
{
    return RouteTexts::goButton();
}

void PathFinderController::setEscalatorSize(const QSizeF &size)
{
    if (m_markers.setEscalatorSize(size))
        publishMarkers();
}

// Returns the box that encloses the cells the current mode has on its floor, each widened to 80 by
// 80 around its centre; a null rectangle when none has a tile. Centres at (100, 100) and (300,
// 200) give x 60, y 60, width 280, height 180.
QRectF PathFinderController::focus() const
{
    QList<QPoint> cells;
    const auto add = [&cells](const std::optional<QPoint> &tile) {
        if (tile)
            cells.append(*tile);
    };
    const QString mode = m_planner.mode();
    if (mode == RoutePlanner::TO_ESCALATOR) {
        // The destination belongs to the next view, so only the start and the escalator nearest to
        // it count.
        add(MapSite::tile(m_planner.origin()));
        if (!cells.isEmpty())
            cells.append(MapSite::nearestEscalator(cells.first()).tile);
    } else {
        add(MapSite::tile(m_planner.destination()));
        if (mode == RoutePlanner::SAME_FLOOR)
            add(MapSite::tile(m_planner.origin()));
        else if (mode == RoutePlanner::FROM_ESCALATOR && m_planner.escalator())
            cells.append(m_planner.escalator()->tile);
    }
    QRectF out;
    for (const QPoint &c : std::as_const(cells)) {
        const QPointF centre = PlanGeometry::cellCentre(c, 1);
        const QRectF around(centre - QPointF(40, 40), QSizeF(80, 80));
        out = out.isNull() ? around : out.united(around);
    }
    return out;
}

void PathFinderController::publishMarkers()
{
    QList<MapMarker> markers{destinationMarker(), originMarker(), escalatorMarker()};
    // On the kiosk's floor its own place too, unless the route starts there.
    const QString here = HereMarker::place();
    if (!here.isEmpty() && !(originMarker().visible && MapSite::sameUnit(here, m_planner.origin())))
        markers.append(HereMarker::on(m_floor, planScale(), m_markers.scale()));
    // The list is built anew from m_markers each time, so a change made there reaches the scene
    // only through another call to this method.
    m_scene->setMarkers(markers);
    emit markersChanged();
}

QString PathFinderController::escalatorKey() const
{
    return m_planner.escalator() ? m_planner.escalator()->key : QString();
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
        publishMarkers(); // the marker labels follow the language too
    }
    m_scene->showing();
    emit resetRequested();
}

void PathFinderController::update(const QString &placeholder, const QString &kind)
{
    Q_UNUSED(kind)
    m_storeIsHere = false;
    // The planner needs the destination before anything else here: the floor to open, and the mode
    // that adjust() later reads, come from it.
    m_planner.showDestination(placeholder);
    setGoVisible(false);
    emit modeChanged();
    const int floor = m_planner.destinationFloor();
    openFloorView(floor);
    setDescription(RouteTexts::description(RouteTexts::View::DestinationOnly, floor));
}

void PathFinderController::findPath(const QVariant &shop)
{
    chooseStart(placeholderOf(shop), isRecord(shop) ? ContentRecord::field(shop, QStringLiteral("name")) : QString());
}

void PathFinderController::findPathFrom(const QString &code)
{
    chooseStart(code, QString());
}

void PathFinderController::routeFrom(const QString &placeholder, const QString &kind, const QString &origin)
{
    // The destination is set first because the comparison below reads it back from the planner;
    // update() also clears m_storeIsHere, so the flag can only be set afterwards.
    update(placeholder, kind);
    if (MapSite::sameUnit(origin, m_planner.destination())) {
        m_storeIsHere = true;
        setDescription(RouteTexts::storeIsHere());
        // Sent a second time because the flag, set after update() had emitted it, changes what
        // handOverLink() returns.
        emit modeChanged();
        return;
    }
    findPathFrom(origin);
}

QString PathFinderController::handOverLink() const
{
    const QString here = HereMarker::place();
    const QString to = m_planner.destination();
    if (here.isEmpty() || to.isEmpty() || m_storeIsHere)
        return {};
    // A start chosen on a shown route wins over the kiosk's own place. With start A and the kiosk
    // at B the link says from=A; without a route it says from=B.
    const QString from = m_planner.routeShown() && !m_planner.origin().isEmpty() ? m_planner.origin() : here;
    if (MapSite::sameUnit(from, to))
        return {};
    return QStringLiteral("vendolo://route?from=%1&to=%2").arg(from, to);
}

QString PathFinderController::handOverCaption() const
{
    return RouteTexts::handOverCaption();
}

QString PathFinderController::spokenSummary() const
{
    const QString destination = m_planner.destination();
    if (destination.isEmpty())
        return {};
    const bool route = !m_planner.isMode(RoutePlanner::DESTINATION_ONLY) && !m_planner.origin().isEmpty();
    return RouteSummary::sentence(route ? SpokenText::placeName(m_originName, m_planner.origin()) : QString(),
                                  m_planner.originFloor(), SpokenText::placeName(QString(), destination),
                                  m_planner.destinationFloor(), escalatorKey());
}

void PathFinderController::chooseStart(const QString &code, const QString &name)
{
    // Stored before modeChanged(), which triggers summaryChanged(): spokenSummary() reads the
    // name, and a start given as a bare code clears an older one.
    m_originName = name;
    setGoVisible(false);
    const RoutePlanner::Start start = m_planner.chooseStart(code);
    emit modeChanged();
    // A first leg opens the start's floor, and the drawing follows once that plan settles. A
    // same-floor start keeps the open plan and its grid, so it can be drawn at once when both are
    // ready.
    switch (start) {
    case RoutePlanner::Start::Unchanged:
        return;
    case RoutePlanner::Start::FirstLeg:
        openFloorView(m_planner.originFloor());
        setDescription(RouteTexts::description(RouteTexts::View::FirstLeg, m_planner.originFloor(),
                                               m_planner.destinationFloor()));
        return;
    case RoutePlanner::Start::SameFloor:
        sameFloorRoute();
        return;
    }
}

void PathFinderController::continueRoute()
{
    if (!m_planner.isMode(RoutePlanner::TO_ESCALATOR))
        return;
    emit resetRequested();
    // The planner has to switch modes before the new floor is opened, because adjust() picks the
    // second leg's drawing from the mode.
    m_planner.continueRoute();
    emit modeChanged();
    setGoVisible(false);
    openFloorView(m_planner.destinationFloor());
    // Left empty until adjust() sets the second leg's text.
    setDescription(QString());
}

void PathFinderController::findPressed()
{
    if (m_planner.routeShown())
        update(m_planner.destination(), QString());
}

void PathFinderController::openFloorView(int floor)
{
    // Outdates grid reads still queued for the previous view: one queued at generation 4 finds 5
    // and returns without reading.
    ++m_generation;
    m_markers.hideAll();
    clearRoute();
    // Dropped along with the plan, so hasGrid() holds a same-floor route back until the new
    // floor's grid has been read, instead of solving on the old one.
    m_planner.dropGrid();
    m_floor = floor;
    // A code whose first letter names no floor loads no plan and keeps the title shown.
    if (floor >= 0)
        m_title = LocationCode::floorTitle(floor);
    m_scene->load(floor, PLAN);
    emit viewChanged();
    publishMarkers();
    emit routeChanged();
}

void PathFinderController::adjust()
{
    m_markers.paint(planScale());
    emit viewChanged();

    const QString mode = m_planner.mode();
    if (mode == RoutePlanner::DESTINATION_ONLY || mode == RoutePlanner::SAME_FLOOR) {
        m_markers.hide(Which::Escalator);
        m_markers.showAt(Which::Destination, m_planner.destination());
        m_markers.setLabelAbove(Which::Destination, true);
        publishMarkers();
        // The grid is read even with no start chosen, so that a later start on this floor can
        // usually be drawn without waiting.
        readGrid(m_floor);
        if (mode == RoutePlanner::SAME_FLOOR)
            sameFloorRoute();
    } else if (mode == RoutePlanner::TO_ESCALATOR) {
        m_markers.showAt(Which::Origin, m_planner.origin());
        m_markers.setLabelAbove(Which::Origin, true);
        publishMarkers();
        readGrid(m_floor);
    } else if (mode == RoutePlanner::FROM_ESCALATOR) {
        m_markers.showAt(Which::Destination, m_planner.destination());
        m_markers.hide(Which::Origin);
        if (const auto &escalator = m_planner.escalator()) {
            m_markers.showOn(Which::Escalator, escalator->tile);
            m_markers.placeLabels(Which::Destination, Which::Escalator, planScale());
        }
        publishMarkers();
        setDescription(RouteTexts::description(RouteTexts::View::SecondLeg, m_floor));
        readGrid(m_floor);
    }
}

void PathFinderController::readGrid(int floor)
{
    // Height and mode are taken now, while the generation is compared when the timer fires. The
    // zero delay lets adjust() finish first, and passing this as the context cancels the call if
    // the controller is destroyed.
    const int generation = m_generation;
    const int planHeight = m_scene->planImageSize().height();
    const QString modeAtRead = m_planner.mode();
    QTimer::singleShot(0, this, [this, generation, floor, planHeight, modeAtRead] {
        if (generation != m_generation)
            return;
        std::unique_ptr<AStarMap> grid = MapSite::readGrid(floor, planHeight);
        if (!grid) {
            qCWarning(lcPathFinder) << "grid of floor" << floor << "not readable";
            return; // the plan stays without route
        }
        m_planner.setGrid(std::move(grid));
        m_cellSize = PlanGeometry::cellSize(planScale());
        emit routeChanged();
        gridRead(modeAtRead);
    });
}

// The escalator legs go by the mode at the time of the request. The same-floor case goes by the
// mode now, because choosing such a start opens no new view and so leaves the generation, and this
// read, valid.
void PathFinderController::gridRead(const QString &modeAtRead)
{
    if (modeAtRead == RoutePlanner::TO_ESCALATOR)
        moveToEscalator();
    else if (modeAtRead == RoutePlanner::FROM_ESCALATOR)
        moveFromEscalator();
    else if (m_planner.isMode(RoutePlanner::SAME_FLOOR))
        sameFloorRoute(); // also a same-floor start chosen while the grid was still being read
}

// Reached from chooseStart(), adjust() and gridRead(), in whichever order plan and grid become
// ready. Each call goes as far as it can: text, then markers once the plan is shown, then the line
// once there is a grid.
void PathFinderController::sameFloorRoute()
{
    setDescription(RouteTexts::description(RouteTexts::View::SameFloor, m_floor));
    // Before the destination's plan has settled there is nowhere to draw yet; the settle step
    // comes back here.
    if (!planShown())
        return;
    m_markers.showAt(Which::Origin, m_planner.origin());
    m_markers.placeLabels(Which::Origin, Which::Destination, planScale());
    publishMarkers();
    // The grid read for the destination is normally there already; if not, its reading comes back.
    if (!m_planner.hasGrid())
        return;
    drawLeg(m_planner.sameFloorLeg());
}

void PathFinderController::moveToEscalator()
{
    m_markers.hide(Which::Destination);
    const auto leg = m_planner.firstLeg();
    if (!leg) {
        publishMarkers();
        return; // no cell to leave from: no escalator, no route, nothing to continue
    }
    m_markers.showOn(Which::Escalator, leg->to);
    m_markers.placeLabels(Which::Origin, Which::Escalator, planScale());
    publishMarkers();
    drawLeg(leg);
    // Offered only once a first leg exists; chooseStart(), update() and continueRoute() hide it
    // again.
    setGoVisible(true);
}

void PathFinderController::moveFromEscalator()
{
    drawLeg(m_planner.secondLeg());
}

// A missing leg leaves the route on view untouched, whereas a missing grid is noticed after
// clearing and leaves none. The steps go to the scene; the cells stay here for routeCells().
void PathFinderController::drawLeg(const std::optional<RoutePlanner::Leg> &leg)
{
    if (!leg)
        return;
    clearRoute();
    if (!m_planner.hasGrid())
        return;
    const RoutePlanner::Route route = m_planner.solve(*leg);
    m_result = route.result;
    m_routeCells = route.cells;
    m_scene->setRoute(route.steps, m_planner.gridWidth(), m_planner.gridHeight());
    qCDebug(lcPathFinder) << "route" << leg->from << "->" << leg->to << m_result << route.cells.size();
    emit routeChanged();
}

// Emits nothing itself; routeChanged() is left to the caller, which may have more to change first.
void PathFinderController::clearRoute()
{
    m_scene->clearRoute();
    m_routeCells.clear();
    m_result.clear();
}

MapMarker PathFinderController::drawn(Which which, const QString &label) const
{
    return m_markers.drawn(which, planScale(), planShown(), label);
}

MapMarker PathFinderController::originMarker() const
{
    return drawn(Which::Origin, RouteTexts::originLabel());
}

MapMarker PathFinderController::destinationMarker() const
{
    return drawn(Which::Destination, RouteTexts::destinationLabel());
}

MapMarker PathFinderController::escalatorMarker() const
{
    return drawn(Which::Escalator, RouteTexts::escalatorLabel());
}

// Wraps each cell in a QVariant; the list is empty from clearRoute() until a leg has been solved.
QVariantList PathFinderController::routeCells() const
{
    QVariantList cells;
    cells.reserve(m_routeCells.size());
    for (const QPoint &c : m_routeCells)
        cells.append(c);
    return cells;
}
