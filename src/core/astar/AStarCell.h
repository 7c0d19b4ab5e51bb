#pragma once

#include <QPoint>
#include <QtGlobal>

class AStarMap;

// One cell of a walkability grid, with the state the path search leaves on it.
class AStarCell
{
public:
    bool walkable = true;

private:
    friend class AStarMap;
    // The grid's membership mark for its running search (open or closed in which search). It sits
    // in the padding after walkable, so the cell stays 32 bytes and one load reads both.
    quint32 m_stamp = 0;

public:
    // The cell from which the last search reached this one; always a cell of the same grid.
    AStarCell *parent = nullptr;
    // Steps from the origin as the search counts them.
    qint32 g = 0;
    // g plus the estimate of the remaining distance; the open set is ordered by it.
    qint32 f = 0;

    AStarCell() = default;
    AStarCell(qint32 x, qint32 y) : m_position(x, y) {}

    [[nodiscard]] qint32 x() const { return m_position.x(); }
    [[nodiscard]] qint32 y() const { return m_position.y(); }
    // Setting x or y moves position() with it: the two never disagree.
    void setX(qint32 x) { m_position.setX(x); }
    void setY(qint32 y) { m_position.setY(y); }
    [[nodiscard]] QPoint position() const { return m_position; }

private:
    QPoint m_position;
};
