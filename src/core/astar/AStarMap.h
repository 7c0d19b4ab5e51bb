#pragma once

#include "astar/AStarCell.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <vector>

// A walkability grid of one floor and its best-first route search.
//
// The search rules are fixed because the app draws exactly the routes they yield, which need not be
// the shortest:
//  - the origin is expanded first; each expansion step takes the open cell with the smallest f;
//  - neighbours, in this order: with 8 moves, column offset -1..+1 outer and row offset -1..+1 inner
//    (skipping 0,0); with 4 moves left, up, right, down. A neighbour must be inside, walkable and not
//    yet expanded; a diagonal move is allowed even between two blocked cells touching at a corner;
//  - every move costs 1 and the estimate h is the Manhattan distance to the destination;
//  - a neighbour not yet open gets parent = current, g = current g + 1, f = g + h and is opened;
//    an open neighbour whose g is below the g of the current cell's parent becomes the current cell's
//    parent instead (current g = its g + 1, current f = its g + its h); the neighbour is unchanged;
//  - a blocked destination or one equal to the origin is "invalidDestination"; the origin's own
//    walkability is not tested; an empty open set is "noPath".
//
// The two choices the rules leave open are fixed as follows:
//  - one expansion step per counted iteration: at most MAX_ITERATIONS steps run, and a search that
//    has not finished by then is "tooLong". Reaching the destination takes one step of its own;
//  - among open cells of equal f, the one opened most recently is expanded first (what a stable
//    sort of the open list by f, largest first, then taking the last element, gives).
//
// The neighbours of the expanded cell are the grid places around its x and y; h is measured from a
// neighbour's place to the destination's place. (Cells keep the position of their place unless a
// holder moves them.)
//
// The cells are stored contiguously, column by column, inside a frame of one blocked cell on every
// side that no caller can reach: every place around a cell at its own place is then a frame or grid
// cell, found by a fixed offset without bounds tests. Membership in the open and closed sets is a
// generation stamp kept in each cell, so that one cache line answers walkable, open and closed. The open set is a bucket queue: one bucket per
// value of f, each a stack threaded through the cells, so that the newest cell of the smallest f
// comes out first in constant time. An open cell's f never changes, so no cell ever moves between
// buckets. After solve() the cells keep the parent, g and f that the search left, until the next
// solve(), reset() or clear().
//
// The grid is movable but not copyable (cells point at each other).
class AStarMap
{
public:
    static inline const QString SOLVED = QStringLiteral("solved");
    static inline const QString INVALID_DESTINATION = QStringLiteral("invalidDestination");
    static inline const QString TOO_LONG = QStringLiteral("tooLong");
    static inline const QString NO_PATH = QStringLiteral("noPath");
    static constexpr quint32 MAX_ITERATIONS = 2000;

    // width x height walkable cells; a non-positive size gives an empty grid.
    explicit AStarMap(qint32 width = 10, qint32 height = 10);
    AStarMap(AStarMap &&) noexcept = default;
    AStarMap &operator=(AStarMap &&) noexcept = default;
    AStarMap(const AStarMap &) = delete;
    AStarMap &operator=(const AStarMap &) = delete;

    // The route from destination (first) to the cell next to the origin (last); the origin itself
    // is not in it. Empty when there is no route; result() says why. Both points must lie inside
    // the grid (a point outside gives "invalidDestination" for the destination and an empty route
    // with "noPath" for the origin, never a crash). orthogonal = true allows 4 moves, false 8.
    QList<AStarCell *> solve(const QPoint &origin, const QPoint &destination, bool orthogonal = true);

    // The cell at (column, row), or nullptr outside the grid.
    [[nodiscard]] AStarCell *getCellAt(const QPoint &point);
    [[nodiscard]] const AStarCell *getCellAt(const QPoint &point) const;
    [[nodiscard]] bool contains(const QPoint &point) const
    {
        return point.x() >= 0 && point.y() >= 0 && point.x() < m_width && point.y() < m_height;
    }
    // Convenience for the holder: the walkability of one cell (ignored outside the grid).
    void setWalkable(const QPoint &point, bool walkable);
    [[nodiscard]] bool isWalkable(const QPoint &point) const;

    // Clears the search state: no parents, g and f 0, open and closed sets empty. Walkability stays.
    void reset();
    // Makes every cell walkable again, without parent, g and f 0, x and y from its place.
    void clear();

    [[nodiscard]] qint32 mapWidth() const { return m_width; }
    [[nodiscard]] qint32 mapHeight() const { return m_height; }
    // The outcome of the last solve(): one of the four constants, empty before the first.
    [[nodiscard]] QString result() const { return m_result; }
    // How many expansion steps the last solve() ran (diagnostics and tests).
    [[nodiscard]] quint32 steps() const { return m_steps; }

private:
    // Index of grid place (x, y) in m_cells, the frame included.
    [[nodiscard]] qint32 indexOf(qint32 x, qint32 y) const { return (x + 1) * m_stride + (y + 1); }
    void nextGeneration();
    // Runs one search after solve() has checked its points: the destination's index when reached,
    // -1 when the open set ran empty, -2 at the step bound.
    template<bool Orthogonal>
    qint32 search(qint32 originIndex, qint32 destinationIndex);
    // The largest h a search keeps: far beyond any grid, it bounds the buckets a moved cell asks for.
    static constexpr qint64 MAX_DISTANCE = 1 << 20;

    qint32 m_width = 0;
    qint32 m_height = 0;
    // Cells per column in m_cells: the grid's rows and the frame's two.
    qint32 m_stride = 0;
    // Column-major with the frame: the grid place (x, y) is m_cells[indexOf(x, y)].
    std::vector<AStarCell> m_cells;
    // Stamp of a cell: generation * 2 while open in the running search, generation * 2 + 1 once
    // closed, anything lower before; frame cells are never walkable.
    quint32 m_generation = 0;
    // Bucket queue: m_bucket[f] is the newest open cell of that f, m_next[cell] the one opened before
    // it in the same bucket (-1 ends both).
    std::vector<qint32> m_bucket;
    std::vector<qint32> m_next;
    // The cells the last search opened: the only ones whose parent, g or f it changed.
    std::vector<qint32> m_touched;
    qint32 m_touchedCount = 0;
    // The last route found, kept so that the next one can reuse its block once the caller let go.
    QList<AStarCell *> m_route;
    QString m_result;
    quint32 m_steps = 0;
};
