/*
 * Finds a route between two cells of a grid, moving in four or eight directions. Callers mark
 * cells walkable or not, then solve() spreads from the origin, taking an open cell of lowest f at
 * each step until it takes the destination, has no open cell left or reaches the iteration limit.
 * Open cells wait in buckets indexed by f and chained through m_next, while a stamp per cell tells
 * open, closed and unseen apart. A search renews this shared state before it starts, so callers
 * need no reset() between searches.
 */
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
// The newest cell of a bucket comes out first, so among neighbours of equal f the last one listed,
// here y + 1, is followed first.
constexpr Offset FOUR_MOVES[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

// Stamps are twice the generation, plus one when closed; at this limit the closed stamp is
// 0xffffffff, the largest that fits 32 bits.
constexpr quint32 MAX_GENERATION = 0x7fffffffu;

} // namespace

AStarMap::AStarMap(qint32 width, qint32 height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0))
{
    // A map without area on one side gets none on the other: 5 by -2 becomes 0 by 0.
    if (m_width == 0 || m_height == 0)
        m_width = m_height = 0;
    m_cells.reserve(std::size_t(m_width) * std::size_t(m_height));
    // With x outermost, cell (x, y) lands at x * height + y, the index solve() uses: with height
    // 10, (2, 3) is cell 23.
    for (qint32 x = 0; x < m_width; ++x)
        for (qint32 y = 0; y < m_height; ++y)
            m_cells.emplace_back(x, y);
    m_stamp.assign(m_cells.size(), 0);
    m_next.assign(m_cells.size(), -1);
    // f = g + h, with g at most one more than the steps run and h at most width + height.
    m_bucket.assign(std::size_t(MAX_ITERATIONS) + 2 + std::size_t(m_width) + std::size_t(m_height), -1);
    m_lowest = qint32(m_bucket.size());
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

// Forgets search results on the whole grid but keeps which cells are walkable.
void AStarMap::reset()
{
    for (AStarCell &cell : m_cells) {
        cell.parent = nullptr;
        cell.g = 0;
        cell.f = 0;
    }
    m_touched.clear();
    clearQueue();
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
            // solve() derives a cell's neighbours from its stored coordinates, so they must match
            // its index.
            cell.setX(x);
            cell.setY(y);
        }
    }
    m_touched.clear();
}

void AStarMap::nextGeneration()
{
    // Older stamps stay below the new open value and so read as unseen without being wiped. Only
    // on wrap-around are they zeroed, since old values would otherwise match again.
    if (++m_generation > MAX_GENERATION) {
        std::fill(m_stamp.begin(), m_stamp.end(), 0u);
        m_generation = 1;
    }
}

void AStarMap::clearQueue()
{
    // Only buckets from m_lowest to m_highest can hold cells; an empty queue has m_lowest past the
    // end and m_highest at -1.
    if (m_highest >= m_lowest)
        std::fill(m_bucket.begin() + m_lowest, m_bucket.begin() + m_highest + 1, -1);
    m_lowest = qint32(m_bucket.size());
    m_highest = -1;
}

// The route runs from the destination back to the cell next to the origin, which is left out. It
// points into the map's own cells, whose parents the next search clears.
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
    clearQueue();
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
    qint32 *const next = m_next.data();
    qint32 openCount = 0;

    qint32 current = originIndex;
    for (quint32 iteration = 0; iteration < MAX_ITERATIONS; ++iteration) {
        ++m_steps;
        // Tested when the cell is taken from the queue, not when it is first seen, so even an
        // adjacent destination needs two steps.
        if (current == destinationIndex) {
            stamp[current] = closed;
            m_result = SOLVED;
            // g falls strictly along parents, so the walk ends; the bound only guards the loop.
            const AStarCell *const originCell = cells + originIndex;
            qsizetype length = 0;
            for (const AStarCell *cell = cells + destinationIndex;
                 cell && cell != originCell && length < qsizetype(m_cells.size()); cell = cell->parent)
                ++length;
            QList<AStarCell *> route;
            route.reserve(length);
            AStarCell *cell = cells + destinationIndex;
            for (qsizetype i = 0; i < length; ++i, cell = cell->parent)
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
            if (stamp[n] == closed)
                continue;
            AStarCell &neighbour = cells[n];
            if (!neighbour.walkable)
                continue;
            // A diagonal move costs 1 but can cut h by 2, so f may fall along a route: towards (3,
            // 3), (0, 0) has f 6 and (1, 1) has 1 + 4 = 5. Hence a push may lower m_lowest again.
            const qint32 h = std::abs(nx - dx0) + std::abs(ny - dy0);
            if (stamp[n] != open) {
                const qint32 g = c.g + 1;
                const qint32 f = g + h;
                neighbour.f = f;
                neighbour.parent = &c;
                neighbour.g = g;
                stamp[n] = open;
                m_touched.push_back(n);
                // Push on the stack of its f: the newest of a bucket comes out first.
                if (std::size_t(f) >= m_bucket.size())
                    m_bucket.resize(std::size_t(f) + 1, -1);
                next[n] = m_bucket[std::size_t(f)];
                m_bucket[std::size_t(f)] = n;
                m_lowest = std::min(m_lowest, f);
                m_highest = std::max(m_highest, f);
                ++openCount;
            } else if (c.parent && neighbour.g < c.parent->g) {
                // The current cell has already left its bucket, so its parent and g can change
                // without requeuing: under a parent of g 4 it has 5, and an open neighbour of g 2
                // brings it to 3.
                c.parent = &neighbour;
                c.g = neighbour.g + 1;
                c.f = neighbour.g + h;
            }
        }
        stamp[current] = closed;
        if (openCount == 0) {
            m_result = NO_PATH;
            return {};
        }
        // The scan needs no end check: openCount is above zero, and no open cell lies below
        // m_lowest. The pointer is fetched anew because a push may have resized m_bucket.
        qint32 *bucket = m_bucket.data() + m_lowest;
        while (*bucket < 0)
            ++bucket;
        m_lowest = qint32(bucket - m_bucket.data());
        current = *bucket;
        *bucket = next[current];
        --openCount;
    }
    m_result = TOO_LONG;
    return {};
}
