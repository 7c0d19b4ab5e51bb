// All the routes the route screen can ask for on the packaged floors (every ordered pair of
// locations of a floor, and every location to and from both escalators), timed for the fast search,
// the literal reference search and a plain breadth-first search over the same grids. The
// breadth-first search is the least any search over these grids must spend: it only marks cells.
#include "../tests/unit/LiteralAStarMap.h"
#include "astar/AStarMap.h"
#include "site/MapManager.h"
#include "foundation/Settings.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Keeps one floor's grid in two forms, one per A* implementation, with the start and destination
// pairs to replay on it. The floors are built once and shared, so the three benchmarks answer the
// same questions; the breadth-first one copies its walkable flags from the fast map.
struct Floor
{
    std::unique_ptr<AStarMap> fast;
    std::unique_ptr<LiteralAStarMap> literal;
    std::vector<QPair<QPoint, QPoint>> routes;
};

// Breadth-first search with 8 moves, stopping at the destination, with its route rebuilt.
class Bfs
{
public:
    // Flattens the grid column by column, so the map is not needed after construction. Cell (3, 7)
    // on a grid 10 high gets index 37.
    explicit Bfs(const AStarMap &map) : m_width(map.mapWidth()), m_height(map.mapHeight())
    {
        m_walkable.resize(std::size_t(m_width * m_height));
        for (qint32 x = 0; x < m_width; ++x)
            for (qint32 y = 0; y < m_height; ++y)
                m_walkable[std::size_t(x * m_height + y)] = map.getCellAt(QPoint(x, y))->walkable;
        m_seen.assign(m_walkable.size(), 0);
        m_parent.assign(m_walkable.size(), -1);
        // One slot per cell is enough, because a cell is marked seen when it is queued and so
        // enters at most once per search.
        m_queue.resize(m_walkable.size());
    }

    // Returns the number of steps, diagonals counting as one, or 0 both when the goal is
    // unreachable and when it equals the start. Both points must lie inside the grid.
    qsizetype solve(QPoint from, QPoint to)
    {
        // A new stamp makes all earlier marks stale without clearing the array. Stamps start at 1,
        // since 0 means never seen.
        ++m_generation;
        const qint32 start = from.x() * m_height + from.y();
        const qint32 goal = to.x() * m_height + to.y();
        std::size_t head = 0, tail = 0;
        m_queue[tail++] = start;
        m_seen[std::size_t(start)] = m_generation;
        while (head < tail) {
            const qint32 c = m_queue[head++];
            if (c == goal) {
                qsizetype length = 0;
                // Parents left by earlier searches are harmless: the walk back only visits cells
                // reached in this one and stops before reading the start's parent.
                for (qint32 p = goal; p != start; p = m_parent[std::size_t(p)])
                    ++length;
                return length;
            }
            const qint32 cx = c / m_height, cy = c % m_height;
            for (qint32 dx = -1; dx <= 1; ++dx) {
                for (qint32 dy = -1; dy <= 1; ++dy) {
                    const qint32 nx = cx + dx, ny = cy + dy;
                    // The bounds must be tested before the index is formed: with height 10, (3,
                    // -1) would become 29, which is cell (2, 9).
                    if ((dx | dy) == 0 || nx < 0 || ny < 0 || nx >= m_width || ny >= m_height)
                        continue;
                    const qint32 n = nx * m_height + ny;
                    if (!m_walkable[std::size_t(n)] || m_seen[std::size_t(n)] == m_generation)
                        continue;
                    m_seen[std::size_t(n)] = m_generation;
                    m_parent[std::size_t(n)] = c;
                    m_queue[tail++] = n;
                }
            }
        }
        return 0;
    }

private:
    qint32 m_width;
    qint32 m_height;
    std::vector<char> m_walkable;
    std::vector<quint32> m_seen;
    std::vector<qint32> m_parent;
    std::vector<qint32> m_queue;
    quint32 m_generation = 0;
};

// Loaded on the first call, so the settings must already name the packaged directory. A floor that
// fails to load ends the program.
std::vector<Floor> &floors()
{
    static std::vector<Floor> all = [] {
        std::vector<Floor> out;
        MapManager *m = MapManager::instance();
        for (int n = 0; n < 3; ++n) {
            Floor f;
            MapManager::GridLoad grid = MapManager::loadFloorGrid(n);
            if (!grid) {
                std::fprintf(stderr, "%s\n", qPrintable(grid.error));
                std::exit(1);
            }
            f.fast = std::move(grid.map);
            f.literal = std::make_unique<LiteralAStarMap>(f.fast->mapWidth(), f.fast->mapHeight());
            for (qint32 x = 0; x < f.fast->mapWidth(); ++x)
                for (qint32 y = 0; y < f.fast->mapHeight(); ++y)
                    f.literal->getCellAt(QPoint(x, y))->walkable = f.fast->getCellAt(QPoint(x, y))->walkable;
            QList<QPoint> tiles;
            for (auto it = m->placeholders().begin(); it != m->placeholders().end(); ++it)
                if (m->floorOf(it.key()) == n)
                    tiles.append(it->tile);
            for (const QPoint &a : tiles) {
                // Ten distinct tiles and two escalators give 90 ordered pairs plus 40 escalator
                // routes, 130 in all.
                for (const QPoint &b : tiles)
                    if (a != b)
                        f.routes.push_back({a, b});
                // Escalators are not filtered by floor: the same tiles serve as endpoints on each
                // one.
                for (const MapLocation &e : m->escalators()) {
                    f.routes.push_back({a, e.tile});
                    f.routes.push_back({e.tile, a});
                }
            }
            out.push_back(std::move(f));
        }
        return out;
    }();
    return all;
}

std::size_t routeCount()
{
    std::size_t n = 0;
    for (const Floor &f : floors())
        n += f.routes.size();
    return n;
}

// One iteration solves the whole route set, so divide the time by the routes counter for a
// per-route figure.
void BM_AllRoutes_Fast(benchmark::State &state)
{
    for (auto _ : state)
        for (Floor &f : floors())
            for (const auto &[a, b] : f.routes)
                benchmark::DoNotOptimize(f.fast->solve(a, b, false).size());
    state.counters["routes"] = double(routeCount());
}

void BM_AllRoutes_Literal(benchmark::State &state)
{
    for (auto _ : state)
        for (Floor &f : floors())
            for (const auto &[a, b] : f.routes)
                benchmark::DoNotOptimize(f.literal->solve(a, b, false).size());
    state.counters["routes"] = double(routeCount());
}

void BM_AllRoutes_BreadthFirst(benchmark::State &state)
{
    // Built before the timed loop to keep the grid copying out of the figure; searches[i] belongs
    // to floors()[i].
    std::vector<Bfs> searches;
    for (const Floor &f : floors())
        searches.emplace_back(*f.fast);
    for (auto _ : state)
        for (std::size_t i = 0; i < floors().size(); ++i)
            for (const auto &[a, b] : floors()[i].routes)
                benchmark::DoNotOptimize(searches[i].solve(a, b));
    state.counters["routes"] = double(routeCount());
}

} // namespace

BENCHMARK(BM_AllRoutes_Fast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllRoutes_Literal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllRoutes_BreadthFirst)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must precede the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the plan's size is read with the image reader
    Settings::Values values = Settings::defaults();
    values.packagedDir = QStringLiteral(VENDOLO_ASSETS_DIR);
    Settings::set(values);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
