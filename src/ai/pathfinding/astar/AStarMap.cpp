#include "AStarMap.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct Offset
{
    qint32 dx;
    qint32 dy;
};

// Neighbour orders of the two rules; the order decides between routes of equal estimate.
constexpr Offset EIGHT_MOVES[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
constexpr Offset FOUR_MOVES[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

constexpr quint32 MAX_GENERATION = 0x7fffffffu;

} // namespace

AStarMap::AStarMap(qint32 width, qint32 height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0))
{
    if (m_width == 0 || m_height == 0)
        m_width = m_height = 0;
    m_cells.reserve(std::size_t(m_width) * std::size_t(m_height));
    for (qint32 x = 0; x < m_width; ++x)
        for (qint32 y = 0; y < m_height; ++y)
            m_cells.emplace_back(x, y);
    m_stamp.assign(m_cells.size(), 0);
    m_generation = 1;
}

AStarCell *AStarMap::getCellAt(const QPoint &point)
{
    return contains(point) ? &m_cells[std::size_t(indexOf(point.x(), point.y()))] : nullptr;
}

const AStarCell *AStarMap::getCellAt(const QPoint &point) const
{
    return contains(point) ? &m_cells[std::size_t(indexOf(point.x(), point.y()))] : nullptr;
}

void AStarMap::setWalkable(const QPoint &point, bool walkable)
{
    if (AStarCell *cell = getCellAt(point))
        cell->walkable = walkable;
}

bool AStarMap::isWalkable(const QPoint &point) const
{
    const AStarCell *cell = getCellAt(point);
    return cell && cell->walkable;
}

void AStarMap::reset()
{
    for (AStarCell &cell : m_cells) {
        cell.parent = nullptr;
        cell.g = 0;
        cell.f = 0;
    }
    m_touched.clear();
    m_heap.clear();
    nextGeneration();
}

void AStarMap::clear()
{
    for (qint32 x = 0; x < m_width; ++x) {
        for (qint32 y = 0; y < m_height; ++y) {
            AStarCell &cell = m_cells[std::size_t(indexOf(x, y))];
            cell.walkable = true;
            cell.parent = nullptr;
            cell.g = 0;
            cell.f = 0;
            cell.setX(x);
            cell.setY(y);
        }
    }
    m_touched.clear();
}

void AStarMap::nextGeneration()
{
    if (++m_generation > MAX_GENERATION) {
        std::fill(m_stamp.begin(), m_stamp.end(), 0u);
        m_generation = 1;
    }
}

void AStarMap::touch(qint32 index)
{
    m_touched.push_back(index);
}

namespace {

// Heap order: the top is the smallest f, and among equal f the most recently opened.
struct OpenLater
{
    template<typename E>
    bool operator()(const E &a, const E &b) const
    {
        return a.f > b.f || (a.f == b.f && a.order < b.order);
    }
};

} // namespace

void AStarMap::heapPush(const OpenEntry &entry)
{
    m_heap.push_back(entry);
    std::push_heap(m_heap.begin(), m_heap.end(), OpenLater{});
}

AStarMap::OpenEntry AStarMap::heapPop()
{
    std::pop_heap(m_heap.begin(), m_heap.end(), OpenLater{});
    const OpenEntry top = m_heap.back();
    m_heap.pop_back();
    return top;
}

QList<AStarCell *> AStarMap::solve(const QPoint &origin, const QPoint &destination, bool orthogonal)
{
    m_steps = 0;
    if (!contains(destination) || !m_cells[std::size_t(indexOf(destination.x(), destination.y()))].walkable) {
        m_result = INVALID_DESTINATION;
        return {};
    }
    if (destination == origin) {
        m_result = INVALID_DESTINATION;
        return {};
    }
    if (!contains(origin)) {
        m_result = NO_PATH;
        return {};
    }

    // The state of reset(), restored only on the cells the previous searches changed: the search
    // reads no parent, g or f it has not written itself.
    for (const qint32 index : m_touched) {
        AStarCell &cell = m_cells[std::size_t(index)];
        cell.parent = nullptr;
        cell.g = 0;
        cell.f = 0;
    }
    m_touched.clear();
    m_heap.clear();
    nextGeneration();

    const quint32 open = m_generation * 2;
    const quint32 closed = open + 1;
    const qint32 originIndex = qint32(indexOf(origin.x(), origin.y()));
    const qint32 destinationIndex = qint32(indexOf(destination.x(), destination.y()));
    const qint32 dx0 = destination.x();
    const qint32 dy0 = destination.y();
    const Offset *moves = orthogonal ? FOUR_MOVES : EIGHT_MOVES;
    const int moveCount = orthogonal ? 4 : 8;
    AStarCell *const cells = m_cells.data();
    quint32 *const stamp = m_stamp.data();
    quint32 order = 0;

    qint32 current = originIndex;
    for (quint32 iteration = 0; iteration < MAX_ITERATIONS; ++iteration) {
        ++m_steps;
        if (current == destinationIndex) {
            stamp[current] = closed;
            m_result = SOLVED;
            QList<AStarCell *> route;
            const AStarCell *const originCell = cells + originIndex;
            // g falls strictly along parents, so the walk ends; the bound only guards the loop.
            for (AStarCell *cell = cells + destinationIndex;
                 cell && cell != originCell && route.size() < qsizetype(m_cells.size()); cell = cell->parent)
                route.append(cell);
            return route;
        }
        AStarCell &c = cells[current];
        stamp[current] = open;
        const qint32 cx = c.x();
        const qint32 cy = c.y();
        for (int m = 0; m < moveCount; ++m) {
            const qint32 nx = cx + moves[m].dx;
            const qint32 ny = cy + moves[m].dy;
            if (nx < 0 || ny < 0 || nx >= m_width || ny >= m_height)
                continue;
            const qint32 n = nx * m_height + ny;
            AStarCell &neighbour = cells[n];
            if (!neighbour.walkable || stamp[n] == closed)
                continue;
            const qint32 h = std::abs(nx - dx0) + std::abs(ny - dy0);
            if (stamp[n] != open) {
                const qint32 g = c.g + 1;
                neighbour.f = g + h;
                neighbour.parent = &c;
                neighbour.g = g;
                stamp[n] = open;
                touch(n);
                heapPush({neighbour.f, order++, n});
            } else if (c.parent && neighbour.g < c.parent->g) {
                c.parent = &neighbour;
                c.g = neighbour.g + 1;
                c.f = neighbour.g + h;
            }
        }
        stamp[current] = closed;
        if (m_heap.empty()) {
            m_result = NO_PATH;
            return {};
        }
        current = heapPop().index;
    }
    m_result = TOO_LONG;
    return {};
}
