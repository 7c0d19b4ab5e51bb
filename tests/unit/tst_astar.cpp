// The route search: its outcomes on the cases that decide its rules, and cell-for-cell agreement
// with the literal reference on thousands of random grids.
#include "LiteralAStarMap.h"
#include "TestSupport.h"
#include "astar/AStarMap.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

using Points = QList<QPoint>;

Points positions(const QList<AStarCell *> &route)
{
    Points out;
    for (const AStarCell *cell : route)
        out.append(cell->position());
    return out;
}

// A grid drawn as text: '#' blocked, anything else walkable; rows top to bottom.
template<typename Grid>
void draw(Grid &grid, const QStringList &rows)
{
    for (qint32 y = 0; y < rows.size(); ++y)
        for (qint32 x = 0; x < rows[y].size(); ++x)
            grid.getCellAt(QPoint(x, y))->walkable = rows[y][x] != QLatin1Char('#');
}

struct Outcome
{
    QString result;
    Points route;
};

template<typename Grid>
Outcome run(const QStringList &rows, QPoint origin, QPoint destination, bool orthogonal)
{
    Grid grid(qint32(rows.first().size()), qint32(rows.size()));
    draw(grid, rows);
    const QList<AStarCell *> route = grid.solve(origin, destination, orthogonal);
    return {grid.result(), positions(route)};
}

// Every cell's search state, for comparing two grids after the same search.
struct CellState
{
    QPoint parent;
    qint32 g;
    qint32 f;
    bool operator==(const CellState &) const = default;
};

template<typename Grid>
QList<CellState> stateOf(Grid &grid)
{
    QList<CellState> out;
    for (qint32 x = 0; x < grid.mapWidth(); ++x) {
        for (qint32 y = 0; y < grid.mapHeight(); ++y) {
            const AStarCell *cell = grid.getCellAt(QPoint(x, y));
            out.append({cell->parent ? cell->parent->position() : QPoint(-1, -1), cell->g, cell->f});
        }
    }
    return out;
}

QStringList openRows(int width, int height)
{
    return QStringList(height, QString(width, QLatin1Char('.')));
}

} // namespace

class TestAStar : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnAnyWarning(); }

    void cellPositionFollowsXAndY()
    {
        AStarMap grid(3, 4);
        QCOMPARE(grid.mapWidth(), 3);
        QCOMPARE(grid.mapHeight(), 4);
        AStarCell *cell = grid.getCellAt(QPoint(2, 3));
        QCOMPARE(cell->position(), QPoint(2, 3));
        QVERIFY(cell->walkable && !cell->parent && cell->g == 0 && cell->f == 0);
        cell->setX(7);
        QCOMPARE(cell->position(), QPoint(7, 3));
        cell->setY(9);
        QCOMPARE(cell->position(), QPoint(7, 9));
        QCOMPARE(grid.getCellAt(QPoint(3, 0)), nullptr);
        QCOMPARE(grid.getCellAt(QPoint(-1, 0)), nullptr);
    }

    void outcomes_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QPoint>("destination");
        QTest::addColumn<bool>("orthogonal");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Points>("route");

        const QStringList blockedDestination{QStringLiteral("...."), QStringLiteral("...#")};
        QTest::newRow("blocked destination, walkable origin")
            << blockedDestination << QPoint(0, 0) << QPoint(3, 1) << false << AStarMap::INVALID_DESTINATION
            << Points{};
        QTest::newRow("destination equals origin")
            << openRows(4, 4) << QPoint(2, 2) << QPoint(2, 2) << true << AStarMap::INVALID_DESTINATION << Points{};
        QTest::newRow("blocked origin is searched")
            << QStringList{QStringLiteral("#..")} << QPoint(0, 0) << QPoint(2, 0) << true << AStarMap::SOLVED
            << Points{{2, 0}, {1, 0}};
        QTest::newRow("neighbour gives one cell")
            << openRows(5, 5) << QPoint(2, 2) << QPoint(3, 3) << false << AStarMap::SOLVED << Points{{3, 3}};
        QTest::newRow("four moves along a row")
            << openRows(10, 10) << QPoint(0, 0) << QPoint(3, 0) << true << AStarMap::SOLVED
            << Points{{3, 0}, {2, 0}, {1, 0}};
        // The only way from the left half to the right half is between two corner-touching blocks.
        const QStringList squeeze{QStringLiteral("..#.."), QStringLiteral("..#.."), QStringLiteral(".#..."),
                                  QStringLiteral(".#..."), QStringLiteral("##...")};
        QTest::newRow("diagonal between touching corners")
            << QStringList{QStringLiteral(".#"), QStringLiteral("#.")} << QPoint(0, 0) << QPoint(1, 1) << false
            << AStarMap::SOLVED << Points{{1, 1}};
        QTest::newRow("four moves cannot squeeze")
            << QStringList{QStringLiteral(".#"), QStringLiteral("#.")} << QPoint(0, 0) << QPoint(1, 1) << true
            << AStarMap::NO_PATH << Points{};
        QTest::newRow("squeeze on a longer route")
            << squeeze << QPoint(0, 0) << QPoint(4, 4) << false << AStarMap::SOLVED
            << Points{{4, 4}, {3, 3}, {2, 2}, {1, 1}};
        QTest::newRow("enclosed destination")
            << QStringList{QStringLiteral("....."), QStringLiteral(".###."), QStringLiteral(".#.#."),
                           QStringLiteral(".###."), QStringLiteral(".....")}
            << QPoint(0, 0) << QPoint(2, 2) << false << AStarMap::NO_PATH << Points{};
        // A wall with no gap on a large grid: every reachable cell would be expanded before giving up.
        QStringList walled = openRows(120, 120);
        for (QString &row : walled)
            row[100] = QLatin1Char('#');
        QTest::newRow("large grid reaches the bound")
            << walled << QPoint(0, 60) << QPoint(110, 60) << false << AStarMap::TOO_LONG << Points{};
    }

    void outcomes()
    {
        QFETCH(QStringList, rows);
        QFETCH(QPoint, origin);
        QFETCH(QPoint, destination);
        QFETCH(bool, orthogonal);
        QFETCH(QString, result);
        QFETCH(Points, route);
        const Outcome fast = run<AStarMap>(rows, origin, destination, orthogonal);
        QCOMPARE(fast.result, result);
        QCOMPARE(fast.route, route);
        const Outcome literal = run<LiteralAStarMap>(rows, origin, destination, orthogonal);
        QCOMPARE(literal.result, result);
        QCOMPARE(literal.route, route);
    }

    void boundIsOneStepPerIteration()
    {
        AStarMap grid(120, 120);
        // A wall with one gap at the bottom: the search runs into the bound, and no further.
        for (qint32 y = 0; y < 119; ++y)
            grid.getCellAt(QPoint(60, y))->walkable = false;
        QVERIFY(grid.solve(QPoint(0, 0), QPoint(119, 0), false).isEmpty());
        QCOMPARE(grid.result(), AStarMap::TOO_LONG);
        QCOMPARE(grid.steps(), AStarMap::MAX_ITERATIONS);
    }

    void routeFollowsParentsAndCellsKeepTheSearch()
    {
        AStarMap grid(8, 8);
        const QList<AStarCell *> route = grid.solve(QPoint(1, 1), QPoint(6, 5), false);
        QCOMPARE(grid.result(), AStarMap::SOLVED);
        QVERIFY(!route.isEmpty());
        for (qsizetype i = 0; i + 1 < route.size(); ++i)
            QCOMPARE(route[i]->parent, route[i + 1]);
        QCOMPARE(route.last()->parent, grid.getCellAt(QPoint(1, 1)));
        QCOMPARE(route.first()->g, qint32(route.size()));
        QVERIFY(!grid.getCellAt(QPoint(1, 1))->parent);
        // A failed precondition leaves the previous search's state in place.
        grid.getCellAt(QPoint(0, 7))->walkable = false;
        QVERIFY(grid.solve(QPoint(1, 1), QPoint(0, 7), false).isEmpty());
        QCOMPARE(grid.result(), AStarMap::INVALID_DESTINATION);
        QCOMPARE(route.first()->g, qint32(route.size()));
    }

    void resetKeepsWalkabilityClearRestoresIt()
    {
        AStarMap grid(5, 5);
        grid.getCellAt(QPoint(2, 2))->walkable = false;
        grid.getCellAt(QPoint(4, 4))->setX(9);
        grid.solve(QPoint(0, 0), QPoint(4, 3), false);
        QVERIFY(grid.getCellAt(QPoint(4, 3))->parent);

        grid.reset();
        QVERIFY(!grid.getCellAt(QPoint(2, 2))->walkable);
        for (qint32 x = 0; x < 5; ++x) {
            for (qint32 y = 0; y < 5; ++y) {
                const AStarCell *cell = grid.getCellAt(QPoint(x, y));
                QVERIFY(!cell->parent && cell->g == 0 && cell->f == 0);
            }
        }
        QCOMPARE(grid.getCellAt(QPoint(4, 4))->position(), QPoint(9, 4)); // reset leaves positions

        grid.clear();
        QVERIFY(grid.getCellAt(QPoint(2, 2))->walkable);
        QCOMPARE(grid.getCellAt(QPoint(4, 4))->position(), QPoint(4, 4));
        // The grid searches as new after clear().
        QCOMPARE(positions(grid.solve(QPoint(0, 2), QPoint(3, 2), true)),
                 (Points{{3, 2}, {2, 2}, {1, 2}}));
    }

    // A holder may move a cell: the search then looks around the cell's position, not its place,
    // whether that position lies off the grid or elsewhere on it.
    void movedCellIsSearchedFromItsPosition_data()
    {
        QTest::addColumn<QPoint>("movedTo");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Points>("route");
        QTest::newRow("off the grid: the corridor ends there")
            << QPoint(20, 0) << AStarMap::NO_PATH << Points{};
        // The cell of place (2, 0) now reports (3, 0) and leads straight to (4, 0).
        QTest::newRow("onto the next place: the route skips one")
            << QPoint(3, 0) << AStarMap::SOLVED << Points{{4, 0}, {3, 0}, {1, 0}};
        // h is taken from the cells' own x and y: a cell far off the grid ranks last, and a
        // cell reporting a huge position neither overflows the queue nor stops the search.
        QTest::newRow("far off the grid")
            << QPoint(100000, 0) << AStarMap::NO_PATH << Points{};
    }

    void movedCellIsSearchedFromItsPosition()
    {
        QFETCH(QPoint, movedTo);
        QFETCH(QString, result);
        QFETCH(Points, route);
        AStarMap fast(5, 1);
        LiteralAStarMap literal(5, 1);
        for (AStarCell *cell : {fast.getCellAt(QPoint(2, 0)), literal.getCellAt(QPoint(2, 0))}) {
            cell->setX(movedTo.x());
            cell->setY(movedTo.y());
        }
        const Points a = positions(fast.solve(QPoint(0, 0), QPoint(4, 0), true));
        QCOMPARE(fast.result(), result);
        QCOMPARE(a, route);
        const Points b = positions(literal.solve(QPoint(0, 0), QPoint(4, 0), true));
        QCOMPARE(literal.result(), result);
        QCOMPARE(b, route);
    }

    void pointsOutsideTheGridAreRefused()
    {
        AStarMap grid(4, 4);
        QVERIFY(grid.solve(QPoint(0, 0), QPoint(4, 0)).isEmpty());
        QCOMPARE(grid.result(), AStarMap::INVALID_DESTINATION);
        QVERIFY(grid.solve(QPoint(-1, 0), QPoint(3, 0)).isEmpty());
        QCOMPARE(grid.result(), AStarMap::NO_PATH);
        AStarMap empty(0, 5);
        QCOMPARE(empty.mapWidth(), 0);
        QVERIFY(empty.solve(QPoint(0, 0), QPoint(1, 1)).isEmpty());
    }

    // The fast search against the literal one: identical routes, outcomes and the state each cell
    // is left in, over repeated searches on the same grid.
    void matchesTheLiteralSearch_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("blockedPercent");
        QTest::addColumn<int>("grids");
        QTest::addColumn<int>("movedPercent");
        for (const QSize size : {QSize(2, 3), QSize(6, 6), QSize(13, 7), QSize(30, 30), QSize(125, 120)}) {
            for (const int blocked : {0, 15, 30, 45}) {
                const int grids = size.width() * size.height() > 2000 ? 40 : 160;
                QTest::addRow("%dx%d %d%%", size.width(), size.height(), blocked)
                    << size.width() << size.height() << blocked << grids << 0;
            }
        }
        // Cells a holder moved elsewhere, on the grid or just off it: both searches measure h from
        // the cells' own x and y.
        for (const QSize size : {QSize(13, 7), QSize(30, 30)})
            QTest::addRow("%dx%d 15%% moved", size.width(), size.height())
                << size.width() << size.height() << 15 << 80 << 10;
    }

    void matchesTheLiteralSearch()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, blockedPercent);
        QFETCH(int, grids);
        QFETCH(int, movedPercent);
        QRandomGenerator random(quint32(width * 7919 + height * 104729 + blockedPercent));
        QHash<QString, int> seen;
        for (int n = 0; n < grids; ++n) {
            AStarMap fast(width, height);
            LiteralAStarMap literal(width, height);
            for (qint32 x = 0; x < width; ++x) {
                for (qint32 y = 0; y < height; ++y) {
                    const bool walkable = int(random.bounded(100)) >= blockedPercent;
                    fast.getCellAt(QPoint(x, y))->walkable = walkable;
                    literal.getCellAt(QPoint(x, y))->walkable = walkable;
                    if (movedPercent > 0 && int(random.bounded(100)) < movedPercent) {
                        const QPoint to(int(random.bounded(width + 4)) - 2, int(random.bounded(height + 4)) - 2);
                        for (AStarCell *cell : {fast.getCellAt(QPoint(x, y)), literal.getCellAt(QPoint(x, y))}) {
                            cell->setX(to.x());
                            cell->setY(to.y());
                        }
                    }
                }
            }
            for (int search = 0; search < 4; ++search) {
                const QPoint origin(int(random.bounded(width)), int(random.bounded(height)));
                const QPoint destination(int(random.bounded(width)), int(random.bounded(height)));
                const bool orthogonal = random.bounded(2) == 0;
                const Points a = positions(fast.solve(origin, destination, orthogonal));
                const Points b = positions(literal.solve(origin, destination, orthogonal));
                QCOMPARE(fast.result(), literal.result());
                QCOMPARE(a, b);
                QVERIFY2(stateOf(fast) == stateOf(literal),
                         qPrintable(QStringLiteral("cell state differs, grid %1 search %2").arg(n).arg(search)));
                ++seen[fast.result()];
            }
        }
        // The table is meant to reach the different outcomes; a silent change of the generator that
        // made every search trivially equal would show here.
        if (width * height >= 36 && blockedPercent > 0 && blockedPercent < 45)
            QVERIFY(seen.value(AStarMap::SOLVED) > 0);
    }
};

QTEST_GUILESS_MAIN(TestAStar)
#include "tst_astar.moc"
