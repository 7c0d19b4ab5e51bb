#pragma once

#include <QPoint>
#include <QtGlobal>

// Where one unit of the mall is: its tap target on the floor plan, the grid cell its routes start
// and end at, and its colour category. Escalators use the same record with only `tile` set.
struct MapLocation
{
    // Top-left corner of the unit's tap target, in plan pixels (plan 1000 px wide).
    QPoint pos;
    // Grid column and row of the walkable corridor cell at the unit's entrance.
    QPoint tile;
    // One of MapManager's six colour categories, 0xRRGGBB; 0 for escalators.
    quint32 color = 0;

    bool operator==(const MapLocation &) const = default;
};
