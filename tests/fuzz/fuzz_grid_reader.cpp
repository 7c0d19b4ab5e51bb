// The walkability grid reader on any bytes, at the size of a packaged plan.
#include "FuzzSupport.h"
#include "astar/AStarMap.h"
#include "site/MapManager.h"

VENDOLO_FUZZ_TARGET
{
    const MapManager::GridLoad grid = MapManager::parseGrid(bytes, 120, QStringLiteral("fuzz.xml"));
    if (grid)
        (void)grid.map->getCellAt(QPoint(MapManager::GRID_COLUMNS - 1, 119))->walkable;
}
