#pragma once

#include <QChar>
#include <QPoint>
#include <QRect>
#include <QtGlobal>

// Where one unit of the mall is: its tap target on the floor plan, the grid cell its routes start
// and end at, its colour category and its outline. Escalators use the same record with only `tile` set.
struct MapLocation
{
    // Top-left corner of the unit's tap target, in plan pixels (plan 1000 px wide).
    QPoint pos;
    // Grid column and row of the walkable corridor cell at the unit's entrance.
    QPoint tile;
    // One of MapManager's six colour categories, 0xRRGGBB; 0 for escalators.
    quint32 color = 0;
    // The unit's outline on the plan, in plan pixels (codes of one unit share it, as S15 and S15a
    // do), and the side of it its entrance faces ('N', 'S', 'E' or 'W'). Empty for escalators.
    QRect unit;
    QChar door;

    bool operator==(const MapLocation &) const = default;
};
