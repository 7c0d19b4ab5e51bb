/*
 * Decides which view a pair of place codes leads to and finds the route for it. showDestination()
 * comes first, then chooseStart() compares the start with that destination and sets the mode. For
 * two floors, firstLeg() must run before secondLeg(), because it stores the escalator both legs
 * share. solve() works on whichever grid setGrid() handed over last.
 */
#include "routing/RoutePlanner.h"

#include "astar/AStarMap.h"
#include "site/LocationCode.h"

// Defined here, where AStarMap is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete the grid.
RoutePlanner::RoutePlanner() = default;
RoutePlanner::~RoutePlanner() = default;

void RoutePlanner::showDestination(const QString &code)
{
    m_mode = DESTINATION_ONLY;
    m_destination = LocationCode::withoutBlanks(code);
    m_escalator.reset();
}

RoutePlanner::Start RoutePlanner::chooseStart(const QString &code)
{
    m_origin = LocationCode::withoutBlanks(code);
    if (m_origin == m_destination)
        return Start::Unchanged;
    // Floors differ when the prefix letters do: two codes whose letters name no floor are not on
    // one floor because both are unknown.
    if (m_origin.left(1) != m_destination.left(1)) {
        m_mode = TO_ESCALATOR;
        // Forgets an earlier route's escalator, so secondLeg() stays empty until firstLeg() has
        // chosen one for this start.
        m_escalator.reset();
        return Start::FirstLeg;
    }
    m_mode = SAME_FLOOR;
    return Start::SameFloor;
}

bool RoutePlanner::continueRoute()
{
    if (m_mode != TO_ESCALATOR)
        return false;
    m_mode = FROM_ESCALATOR;
    return true;
}

bool RoutePlanner::routeShown() const
{
    return m_mode == SAME_FLOOR || m_mode == FROM_ESCALATOR || m_mode == TO_ESCALATOR;
}

int RoutePlanner::destinationFloor() const
{
    return LocationCode::floorOf(m_destination);
}

int RoutePlanner::originFloor() const
{
    return LocationCode::floorOf(m_origin);
}

std::optional<RoutePlanner::Leg> RoutePlanner::sameFloorLeg() const
{
    const auto from = MapSite::tile(m_origin);
    const auto to = MapSite::tile(m_destination);
    if (!from || !to)
        return std::nullopt;
    return Leg{*from, *to};
}

std::optional<RoutePlanner::Leg> RoutePlanner::firstLeg()
{
    const auto from = MapSite::tile(m_origin);
    if (!from)
        return std::nullopt; // no cell to leave from: no escalator, nothing to continue
    m_escalator = MapSite::nearestEscalator(*from);
    return Leg{*from, m_escalator->tile};
}

std::optional<RoutePlanner::Leg> RoutePlanner::secondLeg() const
{
    const auto to = MapSite::tile(m_destination);
    if (!m_escalator || !to)
        return std::nullopt;
    return Leg{m_escalator->tile, *to};
}

void RoutePlanner::setGrid(std::unique_ptr<AStarMap> grid)
{
    // Takes ownership; the grid held before is destroyed.
    m_grid = std::move(grid);
}

void RoutePlanner::dropGrid()
{
    m_grid.reset();
}

int RoutePlanner::gridWidth() const
{
    return m_grid ? m_grid->mapWidth() : 0;
}

int RoutePlanner::gridHeight() const
{
    return m_grid ? m_grid->mapHeight() : 0;
}

RoutePlanner::Route RoutePlanner::solve(const Leg &leg)
{
    Route route;
    if (!m_grid)
        return route;
    const QList<AStarCell *> cells = m_grid->solve(leg.from, leg.to, false);
    route.result = m_grid->result();
    route.cells.reserve(cells.size());
    route.steps.reserve(cells.size());
    // Copies positions out of the cells, so the route holds no pointers into the grid. A cell
    // without a parent adds no step: three cells, of which only the start has no parent, give two
    // steps.
    for (const AStarCell *cell : cells) {
        route.cells.append(cell->position());
        if (cell->parent)
            route.steps.append({cell->position(), cell->parent->position()});
    }
    return route;
}
