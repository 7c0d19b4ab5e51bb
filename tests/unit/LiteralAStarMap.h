/*
 * Searches for a route between two grid cells: solve() checks the destination, clears the last
 * search and calls step() until it reports an end or AStarMap::MAX_ITERATIONS steps are used up.
 * step() expands m_current and picks the next cell, leaving the outcome in m_result and the way
 * back in the parent links that solve() then follows. Walkable flags are set through getCellAt()
 * beforehand and no method here changes them.
 */
#pragma once

// The route search written line by line after its rule text, with the plain data structures the
// rules speak of: one array of cells per column, an open and a closed list searched linearly, and a
// full stable sort of the open list at every step. It is slow on purpose and serves as the reference
// that the fast AStarMap must match route for route and cell for cell (tests and benchmarks).

#include "astar/AStarCell.h"
#include "astar/AStarMap.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <algorithm>
#include <cstdlib>

class LiteralAStarMap
{
public:
    explicit LiteralAStarMap(qint32 width = 10, qint32 height = 10) : m_width(width), m_height(height)
    {
        m_cells.resize(width);
        for (qint32 x = 0; x < width; ++x) {
            m_cells[x].resize(height);
            for (qint32 y = 0; y < height; ++y) {
                m_cells[x][y].setX(x);
                m_cells[x][y].setY(y);
            }
        }
    }
    // The lists, the parent links and m_current point into m_cells, so a copy would hold pointers
    // to the other map's cells.
    LiteralAStarMap(const LiteralAStarMap &) = delete;
    LiteralAStarMap &operator=(const LiteralAStarMap &) = delete;

    // Makes no range check of its own: x must lie in 0..width-1 and y in 0..height-1. The pointer
    // is good while the map lives, as m_cells keeps its size after the constructor.
    AStarCell *getCellAt(const QPoint &p) { return &m_cells[p.x()][p.y()]; }
    [[nodiscard]] qint32 mapWidth() const { return m_width; }
    [[nodiscard]] qint32 mapHeight() const { return m_height; }
    [[nodiscard]] QString result() const { return m_result; }

    void reset()
    {
        for (auto &column : m_cells) {
            for (AStarCell &cell : column) {
                cell.parent = nullptr;
                cell.g = 0;
                cell.f = 0;
            }
        }
        m_open.clear();
        m_closed.clear();
    }

    QList<AStarCell *> solve(const QPoint &origin, const QPoint &destination, bool orthogonal = true)
    {
        m_origin = getCellAt(origin);
        m_destination = getCellAt(destination);
        m_orthogonal = orthogonal;
        // Both early returns come before reset(), so the cells keep the numbers of the previous
        // search.
        if (!m_destination->walkable) {
            m_result = AStarMap::INVALID_DESTINATION;
            return {};
        }
        if (m_destination->x() == m_origin->x() && m_destination->y() == m_origin->y()) {
            m_result = AStarMap::INVALID_DESTINATION;
            return {};
        }
        m_current = m_origin;
        reset();
        bool finished = false;
        // Recognising the destination takes a step of its own: for two adjacent cells the first
        // step expands the origin and the second ends the search.
        for (quint32 iteration = 0; iteration < AStarMap::MAX_ITERATIONS; ++iteration) {
            if (step()) {
                finished = true;
                break;
            }
        }
        if (!finished) {
            m_result = AStarMap::TOO_LONG;
            return {};
        }
        if (m_result != AStarMap::SOLVED)
            return {};
        QList<AStarCell *> route;
        // step() closes the destination last, so the walk starts there; the route runs backwards
        // and leaves the origin out.
        for (AStarCell *cell = m_closed.last(); cell != m_origin; cell = cell->parent)
            route.append(cell);
        return route;
    }

private:
    // One expansion step; true when the search has finished.
    bool step()
    {
        if (m_current == m_destination) {
            m_result = AStarMap::SOLVED;
            m_closed.append(m_destination);
            return true;
        }
        m_open.append(m_current);
        QList<AStarCell *> neighbours;
        auto collect = [&](qint32 x, qint32 y) {
            if (x < 0 || y < 0 || x >= m_width || y >= m_height)
                return;
            AStarCell *cell = getCellAt(QPoint(x, y));
            if (cell->walkable && !m_closed.contains(cell))
                neighbours.append(cell);
        };
        const qint32 cx = m_current->x();
        const qint32 cy = m_current->y();
        if (m_orthogonal) {
            collect(cx - 1, cy);
            collect(cx, cy - 1);
            collect(cx + 1, cy);
            collect(cx, cy + 1);
        } else {
            for (qint32 dx = -1; dx <= 1; ++dx)
                for (qint32 dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0)
                        collect(cx + dx, cy + dy);
        }
        for (AStarCell *n : neighbours) {
            const qint32 g = m_current->g + 1;
            const qint32 h = std::abs(n->x() - m_destination->x()) + std::abs(n->y() - m_destination->y());
            if (!m_open.contains(n)) {
                n->f = g + h;
                n->parent = m_current;
                n->g = g;
                m_open.append(n);
            } else if (m_current->parent && n->g < m_current->parent->g) {
                // The open neighbour keeps its values and m_current is hung under it instead. With
                // a parent at g 5 and a neighbour at g 4, m_current goes from 6 to 5, and
                // neighbours later in this loop count from there.
                m_current->parent = n;
                m_current->g = n->g + 1;
                m_current->f = n->g + h;
            }
        }
        m_open.removeOne(m_current);
        m_closed.append(m_current);
        if (m_open.isEmpty()) {
            m_result = AStarMap::NO_PATH;
            return true;
        }
        // Descending f puts the cheapest cell last, and stability lets the most recently opened
        // one win a tie. From (0,0) to (2,2) on a free orthogonal grid, (1,0) and (0,1) both get f
        // = 1 + 3 = 4, and (0,1) is taken because it was collected later. The order of the
        // collect() calls therefore shapes the route.
        std::stable_sort(m_open.begin(), m_open.end(), [](const AStarCell *a, const AStarCell *b) {
            return a->f > b->f;
        });
        m_current = m_open.takeLast();
        return false;
    }

    qint32 m_width;
    qint32 m_height;
    QList<QList<AStarCell>> m_cells;
    QList<AStarCell *> m_open;
    QList<AStarCell *> m_closed;
    AStarCell *m_origin = nullptr;
    AStarCell *m_destination = nullptr;
    AStarCell *m_current = nullptr;
    bool m_orthogonal = true;
    QString m_result;
};
