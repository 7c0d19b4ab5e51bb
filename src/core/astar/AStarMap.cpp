#include "astar/AStarMap.h"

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
    if (m_width > 0) {
        m_stride = m_height + 2;
        m_cells.reserve(std::size_t(m_width + 2) * std::size_t(m_stride));
        for (qint32 x = -1; x <= m_width; ++x) {
            for (qint32 y = -1; y <= m_height; ++y) {
                m_cells.emplace_back(x, y);
                m_cells.back().walkable = x >= 0 && y >= 0 && x < m_width && y < m_height;
            }
        }
    }
    m_next.assign(m_cells.size() + 1, -1);
    m_touched.assign(m_cells.size() + 1, 0);
    // f = g + h, with g at most one more than the steps run and h at most width + height.
    m_bucket.assign(std::size_t(MAX_ITERATIONS) + 4 + std::size_t(m_width) + std::size_t(m_height), -1);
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
    m_touchedCount = 0;
    std::fill(m_bucket.begin(), m_bucket.end(), -1);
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
    m_touchedCount = 0;
    std::fill(m_bucket.begin(), m_bucket.end(), -1);
}

void AStarMap::nextGeneration()
{
    if (++m_generation > MAX_GENERATION) {
        for (AStarCell &cell : m_cells)
            cell.m_stamp = 0;
        m_generation = 1;
    }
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

    // The state of reset(), restored only on the cells the previous search opened: the search reads
    // no parent, g or f it has not written itself. Every bucket still holding cells holds one of them
    // under its f (an open cell's f never changes), so this also empties the queue.
    AStarCell *const cells = m_cells.data();
    qint32 *const bucket = m_bucket.data();
    for (const qint32 *i = m_touched.data(), *end = i + m_touchedCount; i != end; ++i) {
        AStarCell &cell = cells[*i];
        bucket[cell.f] = -1;
        cell.parent = nullptr;
        cell.g = 0;
        cell.f = 0;
    }
    m_touchedCount = 0;
    nextGeneration();

    const qint32 originIndex = indexOf(origin.x(), origin.y());
    const qint32 destinationIndex = indexOf(destination.x(), destination.y());
    const qint32 found = orthogonal ? search<true>(originIndex, destinationIndex)
                                    : search<false>(originIndex, destinationIndex);
    if (found < 0) {
        m_result = found == -1 ? NO_PATH : TOO_LONG;
        return {};
    }
    m_result = SOLVED;
    // Each cell's g is above its parent's, so the route has at most g(destination) cells; the bound
    // also ends the walk should a holder's moves of cells have made a loop of parents.
    const AStarCell *const originCell = cells + originIndex;
    // The list is kept between searches: once the caller has let go of the last route, the next one
    // is built in the same block instead of a new one.
    m_route.clear();
    m_route.resize(qsizetype(cells[destinationIndex].g));
    AStarCell **const first = m_route.data();
    AStarCell **out = first;
    AStarCell **const last = first + m_route.size();
    for (AStarCell *cell = cells + destinationIndex; cell && cell != originCell && out != last; cell = cell->parent)
        *out++ = cell;
    m_route.resize(out - first);
    return m_route;
}

template<bool Orthogonal>
qint32 AStarMap::search(qint32 originIndex, qint32 destinationIndex)
{
    AStarCell *const cells = m_cells.data();
    qint32 *const next = m_next.data();
    qint32 *const touched = m_touched.data();
    qint32 *bucket = m_bucket.data();
    std::size_t bucketCount = m_bucket.size();
    const quint32 open = m_generation * 2;
    const qint32 stride = m_stride;
    const qint32 height = m_height;
    // h is measured between the cells' own x and y, which a holder may have moved off their places.
    const qint64 tx = cells[destinationIndex].x();
    const qint64 ty = cells[destinationIndex].y();
    const auto distance = [&](const AStarCell &cell) __attribute__((always_inline)) {
        const qint64 d = std::abs(qint64(cell.x()) - tx) + std::abs(qint64(cell.y()) - ty);
        return qint32(std::min<qint64>(d, MAX_DISTANCE));
    };
    // At or below the smallest non-empty bucket.
    qint32 lowest = qint32(m_bucket.size());
    qint32 touchedCount = 0;

    AStarCell *c = nullptr;
    // The g of c's parent; 0 when c has none (only the origin), as no g is below 0.
    qint32 parentG = 0;
    // Opens a neighbour not yet seen: parent c, g one more than c's, f = g + h.
    const auto push = [&](AStarCell &cell, qint32 h) __attribute__((always_inline)) {
        const qint32 g = c->g + 1;
        // g is at most one more than the steps run and h, for cells at their places, at most
        // width + height; a moved cell may lie further, and the buckets grow to take it.
        const qint32 f = g + h;
        if (std::size_t(f) >= bucketCount) [[unlikely]] {
            m_bucket.resize(std::size_t(f) + 1, -1);
            bucket = m_bucket.data();
            bucketCount = m_bucket.size();
        }
        const qint32 n = qint32(&cell - cells);
        cell.m_stamp = open;
        cell.parent = c;
        cell.g = g;
        cell.f = f;
        touched[touchedCount++] = n;
        // Push on the stack of its f: the newest of a bucket comes out first.
        next[n] = bucket[f];
        bucket[f] = n;
        lowest = std::min(lowest, f);
    };

    // One neighbour of the current cell c, or a cell of the frame when its place is outside. Only a
    // neighbour that is opened pays for the push.
    const auto visit = [&](AStarCell &cell) __attribute__((always_inline)) {
        // 0 open, 1 closed, anything else not yet seen by this search.
        const quint32 state = cell.m_stamp - open;
        if ((state == 1) | !cell.walkable)
            return;
        if (state == 0) {
            if (cell.g < parentG) [[unlikely]] {
                c->parent = &cell;
                c->g = cell.g + 1;
                c->f = cell.g + distance(cell);
                parentG = cell.g;
            }
            return;
        }
        push(cell, distance(cell));
    };

    qint32 current = originIndex;
    qint32 found = -2;
    quint32 steps = 0;
    while (steps < MAX_ITERATIONS) {
        ++steps;
        if (current == destinationIndex) {
            cells[current].m_stamp = open + 1;
            found = current;
            break;
        }
        c = cells + current;
        c->m_stamp = open;
        parentG = c->parent ? c->parent->g : 0;
        const qint32 cx = c->x();
        const qint32 cy = c->y();
        // A cell at its own place (the row inside the grid and the index its place's) has every
        // place around in the grid or its frame.
        if (quint32(cy) < quint32(height) && indexOf(cx, cy) == current) [[likely]] {
            AStarCell *const middle = c;
            AStarCell *const left = middle - stride;
            AStarCell *const right = middle + stride;
            if constexpr (Orthogonal) {
                visit(left[0]);
                visit(middle[-1]);
                visit(right[0]);
                visit(middle[1]);
            } else {
                visit(left[-1]);
                visit(left[0]);
                visit(left[1]);
                visit(middle[-1]);
                visit(middle[1]);
                visit(right[-1]);
                visit(right[0]);
                visit(right[1]);
            }
        } else {
            // A cell a holder moved: only the places around its position that lie in the grid.
            const Offset *const moves = Orthogonal ? FOUR_MOVES : EIGHT_MOVES;
            const int moveCount = Orthogonal ? 4 : 8;
            for (int m = 0; m < moveCount; ++m) {
                const QPoint place(cx + moves[m].dx, cy + moves[m].dy);
                if (contains(place))
                    visit(cells[indexOf(place.x(), place.y())]);
            }
        }
        c->m_stamp = open + 1;
        // Every step but this one took one cell out of the open set, and every opening put one in.
        if (touchedCount == qint32(steps) - 1) {
            found = -1;
            break;
        }
        qint32 *top = bucket + lowest;
        while (*top < 0)
            ++top;
        lowest = qint32(top - bucket);
        current = *top;
        *top = next[current];
    }
    m_steps = steps;
    m_touchedCount = touchedCount;
    return found;
}
