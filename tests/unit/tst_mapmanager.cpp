// The mall's site data as the map screens see it: the location table, the floors, the escalator
// rule, the grid reader, and the packaged floors themselves (every route the app can ask for).
#include "LiteralAStarMap.h"
#include "TestSupport.h"
#include "session/SessionManager.h"
#include "site/MapManager.h"
#include "site/MapSite.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks the singleton MapManager against literal expectations, then against facts worked out from
// its whole table. Before each test function and each data row, init() installs a new sandbox and
// resets the singleton, so the next instance() call starts afresh and a test can still change
// Settings before making it. The grid tests go through static readers instead: handwritten XML
// pins down how values and errors are treated, and the packaged grids are then searched by both
// AStarMap and LiteralAStarMap, whose routes must agree cell for cell.
class TestMapManager : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestSupport::Sandbox> m_sandbox;
    // Lives as long as the test object, so fixtures of all the rows share it. A name used again,
    // such as bad.xml, is overwritten, because opening WriteOnly truncates.
    QTemporaryDir m_files;

    // Returns the path only once the bytes are on disk: f is closed by its destructor on return,
    // before the caller opens the file. qFatal stands in for QVERIFY, which expands to a bare
    // return and cannot be used in a function with a result.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        f.write(bytes);
        return path;
    }

private slots:
    void init()
    {
        m_sandbox = std::make_unique<TestSupport::Sandbox>();
        MapManager::resetInstance();
        TestSupport::failOnAnyWarning();
    }
    // Runs after a failed test as well, so no instance built on one test's settings reaches the
    // next.
    void cleanup() { MapManager::resetInstance(); }

    void knownRows_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QPoint>("tile");
        // 0xRRGGBB without alpha. knownRows() compares it raw with the table and, through
        // QColor::fromRgb, which ignores alpha and yields an opaque colour, with the accessor.
        QTest::addColumn<quint32>("color");
        QTest::newRow("T1") << "T1" << QPoint(202, 497) << QPoint(26, 66) << 0x2D00B2u;
        QTest::newRow("T12") << "T12" << QPoint(438, 299) << QPoint(54, 42) << 0xFF0000u;
        QTest::newRow("T111") << "T111" << QPoint(634, 637) << QPoint(76, 81) << 0x73B9FFu;
        QTest::newRow("T48") << "T48" << QPoint(246, 554) << QPoint(32, 71) << 0xFFC926u;
        QTest::newRow("P1") << "P1" << QPoint(231, 525) << QPoint(31, 67) << 0xFFC926u;
        QTest::newRow("P39") << "P39" << QPoint(129, 867) << QPoint(29, 103) << 0x73B9FFu;
        QTest::newRow("P75") << "P75" << QPoint(446, 746) << QPoint(55, 97) << 0xFF26FFu;
        QTest::newRow("S14") << "S14" << QPoint(143, 855) << QPoint(22, 106) << 0x00B200u;
        QTest::newRow("S15") << "S15" << QPoint(213, 852) << QPoint(27, 106) << 0x00B200u;
        // Same tap position as S15 but another tile: the two codes differ only in where a route
        // ends, so neither entry can be derived from the other.
        QTest::newRow("S15a") << "S15a" << QPoint(213, 852) << QPoint(27, 105) << 0x00B200u;
        QTest::newRow("S15b") << "S15b" << QPoint(245, 852) << QPoint(32, 103) << 0x00B200u;
        QTest::newRow("S26") << "S26" << QPoint(317, 625) << QPoint(37, 79) << 0x00B200u;
    }
    // Every unit's outline lies under its tap target, its entrance cell just outside the side its
    // door faces; the plans group codes by outline (S15 and S15a are one unit).
    void unitOutlines()
    {
        MapManager *m = MapManager::instance();
        for (auto it = m->placeholders().cbegin(); it != m->placeholders().cend(); ++it) {
            const MapLocation &l = *it;
            QVERIFY2(!l.unit.isEmpty(), qPrintable(it.key()));
            // pos is the corner of the tap target, so the test point is moved inside it: T1 at
            // (202, 497) is probed at (232, 527).
            QVERIFY2(l.unit.contains(l.pos + QPoint(30, 30)), qPrintable(it.key()));
        }
        int units = 0;
        for (int floor = 0; floor < 3; ++floor) {
            for (const MapSite::Unit &u : MapSite::units(floor)) {
                ++units;
                // Pixels to cells at 8 pixels a cell. Qt's division of QPoint and QSize rounds to
                // the nearest integer, it does not truncate: a corner at x = 205 would give 26,
                // not 25.
                const QRect cells(u.outline.topLeft() / 8, u.outline.size() / 8);
                const QPoint e = u.entrance;
                // QRect::bottom() and right() are the last cells inside, hence the + 1. For an
                // outline covering rows 10 to 12, a north door needs its entrance on row 9 and a
                // south door on row 13. A door letter other than these four fails.
                const bool atDoor = (u.door == QLatin1Char('N') && e.y() == cells.top() - 1)
                    || (u.door == QLatin1Char('S') && e.y() == cells.bottom() + 1)
                    || (u.door == QLatin1Char('W') && e.x() == cells.left() - 1)
                    || (u.door == QLatin1Char('E') && e.x() == cells.right() + 1);
                QVERIFY2(atDoor, qPrintable(u.codes.first()));
            }
        }
        // 111 T codes, 86 P codes and 28 S codes make 225; S15 and S15a share one unit, which
        // leaves 224.
        QCOMPARE(units, 224);
        const QList<MapSite::Unit> second = MapSite::units(2);
        const auto s15 = std::find_if(second.cbegin(), second.cend(), [](const MapSite::Unit &u) { return u.codes.first() == "S15"; });
        // QVERIFY returns from the test on failure, so the end iterator is never dereferenced
        // below.
        QVERIFY(s15 != second.cend());
        QCOMPARE(s15->codes, QStringList({"S15", "S15a"}));
        QCOMPARE(s15->number(), QStringLiteral("15/15a"));
    }

    void knownRows()
    {
        QFETCH(QString, code);
        QFETCH(QPoint, pos);
        QFETCH(QPoint, tile);
        QFETCH(quint32, color);
        MapManager *m = MapManager::instance();
        // Comes first so that a table that failed to load is reported with its own error, not as a
        // missing code.
        QVERIFY2(m->loadError().isEmpty(), qPrintable(m->loadError()));
        QVERIFY(m->placeholders().contains(code));
        const MapLocation l = m->placeholders().value(code);
        QCOMPARE(l.pos, pos);
        QCOMPARE(l.tile, tile);
        QCOMPARE(l.color, color);
        QCOMPARE(m->placeholderPos(code), pos);
        QCOMPARE(m->placeholderTile(code), tile);
        QCOMPARE(m->placeholderColor(code), QColor::fromRgb(QRgb(color)));
    }

    void codesAreExactlyTheMallsUnits()
    {
        MapManager *m = MapManager::instance();
        QStringList expected;
        for (int n = 1; n <= 111; ++n)
            expected << QStringLiteral("T%1").arg(n);
        for (int n = 1; n <= 86; ++n)
            expected << QStringLiteral("P%1").arg(n);
        for (int n = 1; n <= 26; ++n)
            expected << QStringLiteral("S%1").arg(n);
        expected << QStringLiteral("S15a") << QStringLiteral("S15b");
        // Text order puts T10 before T2, unlike the numeric order built above. Sorting both lists
        // the same way makes the comparison independent of the container's key order.
        expected.sort();
        QStringList keys = m->placeholders().keys();
        keys.sort();
        QCOMPARE(keys, expected);
        // Lookup is exact: no case folding, no trimming. T112, P87 and S27 are each one past the
        // end of their range, and an unknown code yields the tile (-1, -1), not an error.
        for (const char *missing : {"t1", " T1", "T1 ", "T112", "P87", "S27", "S15c", "X5", ""}) {
            QVERIFY2(!m->placeholders().contains(QLatin1String(missing)), missing);
            QVERIFY(!m->hasPlaceholder(QLatin1String(missing)));
            QCOMPARE(m->placeholderTile(QLatin1String(missing)), QPoint(-1, -1));
        }
        QCOMPARE(m->targetCodes(2).size(), 26);
        // Shows numeric order: sorted as text, the last code would be T99.
        QCOMPARE(m->targetCodes(0).last(), QStringLiteral("T111"));
        QVERIFY(!m->targetCodes(2).contains(QStringLiteral("S15a")));
    }

    void boundsAndColoursPerFloor()
    {
        MapManager *m = MapManager::instance();
        // Per floor: pos box, tile box (inclusive extremes that the table reaches).
        const QMap<QChar, QPair<QRect, QRect>> bounds{
            {QLatin1Char('T'), {QRect(QPoint(166, 261), QPoint(768, 887)), QRect(QPoint(26, 38), QPoint(93, 105))}},
            {QLatin1Char('P'), {QRect(QPoint(129, 219), QPoint(696, 876)), QRect(QPoint(26, 36), QPoint(87, 105))}},
            {QLatin1Char('S'), {QRect(QPoint(143, 303), QPoint(447, 855)), QRect(QPoint(22, 41), QPoint(57, 106))}}};
        QMap<QChar, QPair<QRect, QRect>> seen;
        QMap<quint32, int> colours;
        for (auto it = m->placeholders().begin(); it != m->placeholders().end(); ++it) {
            auto &s = seen[it.key().front()];
            // A QRect built from two corners includes both, so a single point becomes a 1x1 box
            // and the union keeps exact extremes. T1 at (202, 497) united with T12 at (438, 299)
            // gives the corners (202, 299) and (438, 497).
            const QRect p(it->pos, it->pos), t(it->tile, it->tile);
            s.first = s.first.isNull() ? p : s.first.united(p);
            s.second = s.second.isNull() ? t : s.second.united(t);
            ++colours[it->color];
        }
        QCOMPARE(seen, bounds);
        // The counts add up to 225, the number of codes, so a location in any other colour would
        // break the comparison.
        const QMap<quint32, int> expected{{m->cyan, 124}, {m->blue, 14},  {m->red, 21},
                                          {m->violet, 23}, {m->green, 26}, {m->yellow, 17}};
        QCOMPARE(colours, expected);
    }

    void escalatorByOriginRow_data()
    {
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QString>("key");
        // The rule is a split between rows 66 and 67, not a distance. From (26, 66) the straight
        // line to A at (28, 95) is about 29 cells and to B at (47, 38) it is 35, yet B is
        // expected.
        QTest::newRow("row 66") << QPoint(26, 66) << "B";
        QTest::newRow("row 67") << QPoint(31, 67) << "A";
        // This row and the next take opposite edge columns to show that the column has no say.
        QTest::newRow("row 0, far column") << QPoint(124, 0) << "B";
        QTest::newRow("row 106, column 0") << QPoint(0, 106) << "A";
    }
    void escalatorByOriginRow()
    {
        QFETCH(QPoint, origin);
        QFETCH(QString, key);
        MapManager *m = MapManager::instance();
        QCOMPARE(m->escalators().value(QStringLiteral("A")).tile, QPoint(28, 95));
        QCOMPARE(m->escalators().value(QStringLiteral("B")).tile, QPoint(47, 38));
        QCOMPARE(m->getNearestEscalator(origin), m->escalators().value(key));
        QCOMPARE(m->nearestEscalatorKey(origin), key);
        QCOMPARE(m->escalatorTile(key), m->escalators().value(key).tile);
    }

    void floors()
    {
        MapManager *m = MapManager::instance();
        const struct
        {
            const char *code;
            int floor;
            const char *ita;
            const char *eng;
        } rows[] = {{"T1", 0, "Piano Terra", "Ground Floor"},
                    {"P86", 1, "Primo Piano", "First Floor"},
                    {"S15a", 2, "Secondo Piano", "Second Floor"},
                    {"X5", -1, "", ""},
                    {"", -1, "", ""}};
        SessionManager *session = SessionManager::instance();
        for (const auto &r : rows) {
            QCOMPARE(m->floorOf(QLatin1String(r.code)), r.floor);
            // The language changes while the same MapManager stays alive, so labels have to follow
            // the session at each call; a label cached at load would fail on the second language.
            session->setSessionLanguage(QStringLiteral("ita"));
            QCOMPARE(m->floorLabel(QLatin1String(r.code)), QLatin1String(r.ita));
            session->setSessionLanguage(QStringLiteral("eng"));
            QCOMPARE(m->floorLabel(QLatin1String(r.code)), QLatin1String(r.eng));
            // Still in English here. For the unknown codes r.floor is -1, so this also requires an
            // empty title for a floor that does not exist.
            QCOMPARE(m->floorTitle(r.floor), QString::fromLatin1(r.eng).toUpper());
        }
        session->setSessionLanguage(QStringLiteral("ita"));
        QCOMPARE(m->floorTitle(1), QStringLiteral("PRIMO PIANO"));
        for (int n = 0; n < 3; ++n) {
            const FloorInfo *f = MapManager::floor(n);
            QCOMPARE(f->planImage, QStringLiteral("remote/images/floor%1.png").arg(n));
            QCOMPARE(f->gridFile, QStringLiteral("maps/floor%1.xml").arg(n));
            QVERIFY(m->planUrl(n).isLocalFile());
            QVERIFY(QFileInfo::exists(m->planUrl(n).toLocalFile()));
        }
        QVERIFY(m->planUrl(3).isEmpty());
        // The cell's corner plus half a cell: 26 * 8 + 4 = 212 and 66 * 8 + 4 = 532.
        QCOMPARE(m->cellCentre(QPoint(26, 66)), QPointF(212, 532));
    }

    void missingTableIsReportedNotFatal()
    {
        QTemporaryDir empty;
        Settings::Values v = m_sandbox->values;
        v.packagedDir = empty.path();
        // Must precede instance(), which would otherwise read the table from the sandbox's own
        // directory. Only packagedDir differs from the sandbox's values.
        Settings::set(v);
        // Has to be registered before the warning is emitted, and fails the test if the warning
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("location table cannot open")));
        MapManager *m = MapManager::instance();
        QVERIFY(!m->loadError().isEmpty());
        QVERIFY(m->placeholders().isEmpty());
        QCOMPARE(m->placeholderPos(QStringLiteral("T1")), QPoint(-1, -1));
        // The escalators are lost with the table too, so the row rule has nothing to return but a
        // default MapLocation.
        QCOMPARE(m->getNearestEscalator(QPoint(0, 0)), MapLocation{});
    }

    void gridFileValues()
    {
        // Column 0: short; column 1: every kind of non-"1" value; column 2: longer than the grid;
        // an element that is not a column does not count; columns past the grid are ignored.
        QByteArray xml = "<?xml version=\"1.0\"?>\n<data><column>0,1</column>"
                         "<column>1,0,,2, 1,1 ,x</column><note>0,0,0</note>"
                         "<column>0,0,0,0,0,0,0,0,0,0,0</column>";
        // Adds 127 columns to the three above, 130 in all, of which the last five fall outside the
        // 125 the grid keeps.
        for (int c = 3; c < 130; ++c)
            xml += "<column>0</column>";
        xml += "</data>";
        const MapManager::GridLoad grid = MapManager::readGrid(file(QStringLiteral("g.xml"), xml), 8);
        QVERIFY2(grid, qPrintable(grid.error));
        AStarMap &map = *grid.map;
        QCOMPARE(map.mapWidth(), 125);
        QCOMPARE(map.mapHeight(), 8);
        // Row 0 is blocked by its "0"; rows 2 to 7 have no value in the file and stay walkable.
        const QList<bool> column0{false, true, true, true, true, true, true, true};
        // Only the exact text "1" is walkable: the empty value, "2", " 1", "1 " and "x" all block.
        // Row 7 has no value and stays open.
        const QList<bool> column1{true, false, false, false, false, false, false, true};
        for (qint32 y = 0; y < 8; ++y) {
            QCOMPARE(map.getCellAt(QPoint(0, y))->walkable, column0[y]);
            QCOMPARE(map.getCellAt(QPoint(1, y))->walkable, column1[y]);
            // Also proves that the note was skipped: counted as column 2, its three zeros would
            // leave rows 3 to 7 walkable.
            QVERIFY(!map.getCellAt(QPoint(2, y))->walkable);
        }
        QVERIFY(!map.getCellAt(QPoint(124, 0))->walkable);
        QVERIFY(map.getCellAt(QPoint(124, 1))->walkable);
    }

    void unreadableGridFilesFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("truncated") << QByteArray("<data><column>1,1,0</column><column>1,") << "not well-formed";
        QTest::newRow("mismatched tags") << QByteArray("<data><column>1</data>") << "not well-formed";
        QTest::newRow("empty") << QByteArray() << "not a grid file";
        QTest::newRow("text only") << QByteArray("1,1,1") << "not a grid file";
        QTest::newRow("element in a column") << QByteArray("<data><column>1,<b>1</b></column></data>")
                                             << "an element inside a column";
        // Expects the same refusal as the single nested element, so the depth must not matter; a
        // reader that recursed into each level could run out of stack here.
        QTest::newRow("60000 elements nested in a column")
            << "<data><column>" + QByteArray("<a>").repeated(60000) + QByteArray("</a>").repeated(60000)
                   + "</column></data>"
            << "an element inside a column";
        // Well-formed, and the tags put it 30 bytes over MAX_GRID_BYTES, so size is the only
        // ground for refusal.
        QTest::newRow("oversized") << "<data><column>" + QByteArray(MapManager::MAX_GRID_BYTES, '1') + "</column></data>"
                                   << "larger than";
    }
    void unreadableGridFilesFail()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const MapManager::GridLoad grid = MapManager::readGrid(file(QStringLiteral("bad.xml"), bytes), 10);
        QVERIFY(!grid);
        QVERIFY2(grid.error.contains(error), qPrintable(grid.error));
        const MapManager::GridLoad missing = MapManager::readGrid(m_files.filePath(QStringLiteral("none.xml")), 10);
        QVERIFY(!missing);
        QVERIFY(missing.error.startsWith(QStringLiteral("cannot open")));
    }

    // Every route the route screen can ask for on the packaged floors: between any two locations of a
    // floor and between any location and either escalator, both ways. Each is solved within the bound,
    // steps to an adjacent walkable cell at a time, and is the route of the literal search.
    void packagedFloorsRouteEverywhere_data()
    {
        QTest::addColumn<int>("floor");
        QTest::newRow("ground") << 0;
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
    }
    void packagedFloorsRouteEverywhere()
    {
        QFETCH(int, floor);
        MapManager *m = MapManager::instance();
        QCOMPARE(MapManager::gridRows(floor), 120);
        MapManager::GridLoad grid = MapManager::loadFloorGrid(floor);
        QVERIFY2(grid, qPrintable(grid.error));
        AStarMap &map = *grid.map;
        LiteralAStarMap literal(map.mapWidth(), map.mapHeight());
        // Both searches must see the same obstacles, or a difference in routes would say nothing
        // about the algorithm.
        for (qint32 x = 0; x < map.mapWidth(); ++x)
            for (qint32 y = 0; y < map.mapHeight(); ++y)
                literal.getCellAt(QPoint(x, y))->walkable = map.getCellAt(QPoint(x, y))->walkable;

        QList<QPoint> locations;
        for (auto it = m->placeholders().begin(); it != m->placeholders().end(); ++it)
            if (m->floorOf(it.key()) == floor)
                locations.append(it->tile);
        QList<QPair<QPoint, QPoint>> routes;
        for (const QPoint &a : locations) {
            QVERIFY(map.isWalkable(a));
            // The nested loops visit each pair in both orders. For the 28 S codes that is up to 28
            // * 27 = 756 routes, plus 28 * 2 * 2 = 112 to and from the two escalators.
            for (const QPoint &b : locations)
                if (a != b)
                    routes.append({a, b});
            for (const MapLocation &e : m->escalators()) {
                QVERIFY(map.isWalkable(e.tile));
                routes.append({a, e.tile});
                routes.append({e.tile, a});
            }
        }
        for (const auto &[from, to] : routes) {
            // One map serves all the routes in turn, so traces left by an earlier solve would show
            // up as a wrong route here.
            const QList<AStarCell *> route = map.solve(from, to, false);
            QVERIFY2(map.result() == AStarMap::SOLVED,
                     qPrintable(QStringLiteral("%1,%2 -> %3,%4: %5")
                                    .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()).arg(map.result())));
            QVERIFY(map.steps() <= AStarMap::MAX_ITERATIONS);
            // The route runs backwards: destination first, and the start cell is not in it.
            QCOMPARE(route.first()->position(), to);
            QPoint previous = to;
            // Goes one past the last index so that the final step, from the last listed cell to
            // the start, is checked as well. For a route [to, c] the steps are to-c and c-from;
            // diagonal steps count as adjacent.
            for (qsizetype i = 1; i <= route.size(); ++i) {
                const QPoint next = i < route.size() ? route[i]->position() : from;
                QVERIFY(qAbs(next.x() - previous.x()) <= 1 && qAbs(next.y() - previous.y()) <= 1 && next != previous);
                // The start is exempt, since all the end points were found walkable while the
                // routes were collected.
                QVERIFY(i == route.size() ? true : map.isWalkable(next));
                previous = next;
            }
            // Positions are compared because the two searches return pointers into different maps,
            // which could never be equal.
            QList<QPoint> fast;
            for (const AStarCell *c : route)
                fast.append(c->position());
            QList<QPoint> slow;
            for (const AStarCell *c : literal.solve(from, to, false))
                slow.append(c->position());
            QCOMPARE(literal.result(), map.result());
            // Stricter than equal length: where several routes are equally short, both searches
            // must pick the same one.
            QCOMPARE(fast, slow);
        }
    }
};

// Runs on QCoreApplication, so no display is needed; QColor and the geometry types work without a
// GUI application.
QTEST_GUILESS_MAIN(TestMapManager)
#include "tst_mapmanager.moc"
