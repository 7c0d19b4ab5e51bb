/*
 * Turns a JSON description into grid-aligned floors, tests the result and serialises it. The
 * loader reads the plan size first, marks each floor's corridor cells, then cuts strips into units
 * and derives entrances and tap targets from those cells, so that order matters. Explicit entries
 * in the JSON override derived values. The checker works on the finished model and collects
 * problems instead of stopping, and the two writers only read the model. Rectangles are inclusive
 * at both corners throughout, and the walkable grid is indexed as x * rows + y.
 */
#include "Site.h"

#include "astar/AStarMap.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Site {

namespace {

// Reads [left, top, right, bottom] with both corners included, so [2, 3, 5, 3] is four cells wide
// and one high. An array of another length, or a missing value, gives a null rectangle, over which
// the corridor loops in load run zero times.
QRect cellRect(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 4)
        return {};
    return QRect(QPoint(a[0].toInt(), a[1].toInt()), QPoint(a[2].toInt(), a[3].toInt()));
}

// The fallback (-1, -1) lies outside the grid, so isWalkable refuses it and check reports the
// entrance or escalator that was given that way.
QPoint point(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 2 ? QPoint(a[0].toInt(), a[1].toInt()) : QPoint(-1, -1);
}

// "T13-T20" is T13, T14 ... T20; anything else is one code.
QStringList expand(const QString &entry)
{
    // The back-reference demands the same letter on both ends, so "T13-S20" stays a single code.
    static const QRegularExpression range(QStringLiteral("^([A-Z])(\\d+)-\\1(\\d+)$"));
    const auto m = range.match(entry);
    if (!m.hasMatch())
        return {entry};
    QStringList out;
    const int from = m.captured(2).toInt();
    const int to = m.captured(3).toInt();
    const int step = from <= to ? 1 : -1;
    // The end is tested after appending, so both ends are included, a range of one works, and a
    // falling range such as "T20-T18" gives T20, T19, T18. Numbers are rebuilt from integers,
    // which drops leading zeros.
    for (int n = from;; n += step) {
        out.append(m.captured(1) + QString::number(n));
        if (n == to)
            break;
    }
    return out;
}

// Drops each code's leading letter and joins the rest: S15 and S15a become "15/15a".
QString labelOf(const QStringList &codes)
{
    QStringList numbers;
    for (const QString &c : codes)
        numbers.append(c.mid(1));
    return numbers.join(QLatin1Char('/'));
}

// The cells just outside a unit's side, from one end to the other.
QList<QPoint> sideCells(const QRect &r, QChar side)
{
    QList<QPoint> out;
    if (side == QLatin1Char('N') || side == QLatin1Char('S')) {
        const int y = side == QLatin1Char('N') ? r.top() - 1 : r.bottom() + 1;
        for (int x = r.left(); x <= r.right(); ++x)
            out.append(QPoint(x, y));
    } else {
        const int x = side == QLatin1Char('W') ? r.left() - 1 : r.right() + 1;
        for (int y = r.top(); y <= r.bottom(); ++y)
            out.append(QPoint(x, y));
    }
    return out;
}

// Cells that touch the unit only at a corner don't count. For a unit over cells 2,3 to 5,6, the
// cell 2,2 is adjacent but 1,2 is not.
bool adjacentOutside(const QRect &r, QPoint c)
{
    const bool besideX = c.x() >= r.left() && c.x() <= r.right() && (c.y() == r.top() - 1 || c.y() == r.bottom() + 1);
    const bool besideY = c.y() >= r.top() && c.y() <= r.bottom() && (c.x() == r.left() - 1 || c.x() == r.right() + 1);
    return besideX || besideY;
}

// Scales by origin and size, not by corners, because the corners are inclusive: cells 2,3 to 5,6
// become a 32 by 32 pixel rectangle at 16,24.
QRect pixels(const QRect &cells)
{
    return QRect(cells.left() * CELL, cells.top() * CELL, cells.width() * CELL, cells.height() * CELL);
}

} // namespace

// A file that can't be opened or yields no object gives an empty mall and one error. Later
// problems only skip the strip concerned, so a mall can come back incomplete and callers must look
// at errors before using it.
Mall load(const QString &path, QStringList &errors)
{
    Mall mall;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors.append(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        return mall;
    }
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &parseError).object();
    if (root.isEmpty()) {
        errors.append(QStringLiteral("%1: %2").arg(path, parseError.errorString()));
        return mall;
    }
    const QJsonObject plan = root.value(QStringLiteral("plan")).toObject();
    // The size has to be known before any floor is read, since columns() and rows() fix the size
    // and indexing of each walkable grid. A width of 1000 gives 125 columns.
    mall.width = plan.value(QStringLiteral("width")).toInt(1000);
    mall.height = plan.value(QStringLiteral("height")).toInt();
    const QJsonObject escalators = root.value(QStringLiteral("escalators")).toObject();
    for (auto it = escalators.begin(); it != escalators.end(); ++it)
        mall.escalators.insert(it.key(), point(it.value()));
    const QJsonObject counts = root.value(QStringLiteral("colorCounts")).toObject();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        mall.colorCounts.insert(it.key(), it.value().toInt());

    for (const QJsonValue &fv : root.value(QStringLiteral("floors")).toArray()) {
        const QJsonObject fo = fv.toObject();
        Floor floor;
        floor.prefix = fo.value(QStringLiteral("prefix")).toString().front();
        floor.number = fo.value(QStringLiteral("number")).toInt();
        const QRect pb = cellRect(fo.value(QStringLiteral("posBounds")));
        floor.posBounds = pb;
        floor.tileBounds = cellRect(fo.value(QStringLiteral("tileBounds")));
        for (const QJsonValue &c : fo.value(QStringLiteral("corridors")).toArray())
            floor.corridors.append(cellRect(c));
        for (const QJsonValue &c : fo.value(QStringLiteral("services")).toArray())
            floor.services.append(cellRect(c));
        floor.walkable.assign(std::size_t(mall.columns() * mall.rows()), false);
        // Corridors are clipped to the plan so that one reaching past the edge can't write outside
        // the vector. Overlapping corridors simply set the same cells again.
        for (const QRect &c : std::as_const(floor.corridors))
            for (int x = std::max(c.left(), 0); x <= std::min(c.right(), mall.columns() - 1); ++x)
                for (int y = std::max(c.top(), 0); y <= std::min(c.bottom(), mall.rows() - 1); ++y)
                    floor.walkable[std::size_t(x * mall.rows() + y)] = true;

        const QJsonObject tiles = fo.value(QStringLiteral("tiles")).toObject();
        const QJsonObject positions = fo.value(QStringLiteral("pos")).toObject();
        for (const QJsonValue &sv : fo.value(QStringLiteral("strips")).toArray()) {
            const QJsonObject so = sv.toObject();
            const QRect area = cellRect(so.value(QStringLiteral("cells")));
            // Units run from left to right unless the strip says "y", so a missing value means
            // along x.
            const bool alongX = so.value(QStringLiteral("along")).toString() != QLatin1String("y");
            const QChar door = so.value(QStringLiteral("door")).toString().front();
            QList<QStringList> groups;
            for (const QJsonValue &u : so.value(QStringLiteral("units")).toArray()) {
                // A nested array is one unit shared by several codes, while a string is one unit
                // per code: ["S15", "S15a"] makes one unit and "T13-T15" makes three. Codes inside
                // a nested array are not expanded as ranges.
                if (u.isArray()) {
                    QStringList g;
                    for (const QJsonValue &c : u.toArray())
                        g.append(c.toString());
                    groups.append(g);
                } else {
                    for (const QString &c : expand(u.toString()))
                        groups.append({c});
                }
            }
            QList<double> weights;
            for (const QJsonValue &w : so.value(QStringLiteral("sizes")).toArray())
                weights.append(w.toDouble());
            // Without sizes the units share the strip equally.
            if (weights.isEmpty())
                weights = QList<double>(groups.size(), 1.0);
            // Sizes pair with units by index, so a strip with unequal counts can't be laid out and
            // is left out whole.
            if (weights.size() != groups.size()) {
                errors.append(QStringLiteral("floor %1: a strip has %2 units and %3 sizes")
                                  .arg(floor.prefix).arg(groups.size()).arg(weights.size()));
                continue;
            }
            const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
            const int length = alongX ? area.width() : area.height();
            const QJsonObject colours = so.value(QStringLiteral("colors")).toObject();
            double sum = 0;
            for (qsizetype i = 0; i < groups.size(); ++i) {
                // Both edges are rounded from the running sum, not from each unit's own width, so
                // neighbours meet without gaps or overlaps and the last unit ends at the strip's
                // end. Three equal units over 10 cells take 0 to 2, 3 to 6 and 7 to 9.
                const int from = int(std::lround(sum / total * length));
                sum += weights[i];
                const int to = int(std::lround(sum / total * length)) - 1;
                Unit unit;
                unit.codes = groups[i];
                unit.cells = alongX ? QRect(QPoint(area.left() + from, area.top()), QPoint(area.left() + to, area.bottom()))
                                    : QRect(QPoint(area.left(), area.top() + from), QPoint(area.right(), area.top() + to));
                // A colour listed for the unit's first code wins over the strip's colour. Further
                // codes of the unit are not looked up and share the result.
                unit.color = colours.value(unit.codes.first()).toString(so.value(QStringLiteral("color")).toString());
                unit.label = labelOf(unit.codes);
                // The entrance: the walkable cell outside the door side nearest its middle.
                const QList<QPoint> side = sideCells(unit.cells, door);
                QPoint entrance(-1, -1);
                // The search widens from the middle, trying the lower index first on a tie. With
                // four side cells it tries 1, then 0 and 2, then 3. If none is walkable the
                // entrance stays at (-1, -1), which check rejects.
                const qsizetype middle = (side.size() - 1) / 2;
                for (qsizetype d = 0; d <= side.size() && entrance.x() < 0; ++d) {
                    for (const qsizetype k : {middle - d, middle + d})
                        if (k >= 0 && k < side.size() && floor.isWalkable(side[k], mall.rows())) {
                            entrance = side[k];
                            break;
                        }
                }
                const QRect px = pixels(unit.cells);
                // QRect::center rounds down for even sizes, and pixel sizes here are multiples of
                // 8, so adding 1 gives the true middle. For x from 16 to 47 the centre is 31, the
                // middle 32 and the target 2. The target plus 30 is therefore the unit's middle,
                // which check relies on.
                QPoint target = px.center() + QPoint(1, 1) - QPoint(30, 30);
                // Keeping the corner within the floor's bounds can move it off the middle; check
                // later confirms that the shifted point is still over the unit.
                target.setX(std::clamp(target.x(), pb.left(), pb.right()));
                target.setY(std::clamp(target.y(), pb.top(), pb.bottom()));
                for (const QString &code : unit.codes) {
                    // Codes without an entry of their own all get the same derived entrance. As
                    // check allows each entrance cell once per floor, further codes of a shared
                    // unit need explicit tiles. Explicit positions are taken as they are, without
                    // the clamping above.
                    unit.tiles.insert(code, tiles.contains(code) ? point(tiles.value(code)) : entrance);
                    unit.pos.insert(code, positions.contains(code) ? point(positions.value(code)) : target);
                }
                // The side its entrance faces, from where its first code's entrance cell lies.
                const QPoint at = unit.tiles.value(unit.codes.first());
                // Worked out again instead of copying the strip's door, because an explicit tile
                // may put the entrance on another side. Above and below are tested before left and
                // right.
                unit.door = at.y() < unit.cells.top()      ? QLatin1Char('N')
                            : at.y() > unit.cells.bottom() ? QLatin1Char('S')
                            : at.x() < unit.cells.left()   ? QLatin1Char('W')
                                                           : QLatin1Char('E');
                floor.units.append(unit);
            }
        }
        mall.floors.append(floor);
    }
    return mall;
}

// Codes and colour counts accumulate over the whole mall, while cell ownership, used entrances and
// bounds start afresh on each floor. The colour totals can therefore be compared only after the
// last floor.
void check(const Mall &mall, QStringList &errors)
{
    const int rows = mall.rows();
    QSet<QString> allCodes;
    QMap<QString, int> colours;
    for (const Floor &floor : mall.floors) {
        const QString f = QStringLiteral("floor %1: ").arg(floor.prefix);
        // Units lie inside the plan, off the corridors and apart from each other.
        std::vector<int> owner(std::size_t(mall.columns() * rows), -1);
        for (qsizetype u = 0; u < floor.units.size(); ++u) {
            const Unit &unit = floor.units[u];
            // A unit needs at least two cells each way, which also catches units whose share of a
            // strip rounded down to nothing.
            if (unit.cells.left() < 0 || unit.cells.top() < 0 || unit.cells.right() >= mall.columns()
                || unit.cells.bottom() >= rows || unit.cells.width() < 2 || unit.cells.height() < 2)
                errors.append(f + QStringLiteral("unit %1 has a bad rectangle").arg(unit.label));
            for (int x = std::max(0, unit.cells.left()); x <= std::min(unit.cells.right(), mall.columns() - 1); ++x) {
                for (int y = std::max(0, unit.cells.top()); y <= std::min(unit.cells.bottom(), rows - 1); ++y) {
                    // Holds the index of the last unit seen on this cell, or -1. Each shared cell
                    // gives its own message, so two units overlapping in a 2 by 3 area are
                    // reported six times.
                    int &o = owner[std::size_t(x * rows + y)];
                    if (o >= 0)
                        errors.append(f + QStringLiteral("units %1 and %2 overlap").arg(floor.units[o].label, unit.label));
                    o = int(u);
                    if (floor.isWalkable(QPoint(x, y), rows))
                        errors.append(f + QStringLiteral("unit %1 covers corridor cell %2,%3").arg(unit.label).arg(x).arg(y));
                }
            }
        }
        // Entrances, targets and bounds.
        QRect posSeen, tileSeen;
        QSet<QPoint> tilesSeen;
        // Escalator cells count as taken from the start, so no entrance may share one.
        for (const QPoint &e : mall.escalators)
            tilesSeen.insert(e);
        for (const Unit &unit : floor.units) {
            for (const QString &code : unit.codes) {
                if (allCodes.contains(code))
                    errors.append(f + QStringLiteral("code %1 appears twice").arg(code));
                allCodes.insert(code);
                // Counts codes, not units: a unit with two codes adds two to its category.
                ++colours[unit.color];
                const QPoint tile = unit.tiles.value(code);
                const QPoint pos = unit.pos.value(code);
                if (!floor.isWalkable(tile, rows))
                    errors.append(f + QStringLiteral("%1: entrance %2,%3 is not walkable").arg(code).arg(tile.x()).arg(tile.y()));
                // Only the first code's entrance must touch the unit, as the door side is derived
                // from it. Further codes may have theirs elsewhere on the corridors.
                if (!adjacentOutside(unit.cells, tile) && !(unit.codes.size() > 1 && code != unit.codes.first()))
                    errors.append(f + QStringLiteral("%1: entrance %2,%3 is not at the unit").arg(code).arg(tile.x()).arg(tile.y()));
                if (tilesSeen.contains(tile))
                    errors.append(f + QStringLiteral("%1: entrance %2,%3 is taken").arg(code).arg(tile.x()).arg(tile.y()));
                tilesSeen.insert(tile);
                if (!pixels(unit.cells).contains(pos + QPoint(30, 30)))
                    errors.append(f + QStringLiteral("%1: tap target %2,%3 is not over the unit").arg(code).arg(pos.x()).arg(pos.y()));
                posSeen = posSeen.isNull() ? QRect(pos, pos) : posSeen.united(QRect(pos, pos));
                tileSeen = tileSeen.isNull() ? QRect(tile, tile) : tileSeen.united(QRect(tile, tile));
            }
        }
        // QRect::united of one-pixel rects keeps inclusive corners.
        if (posSeen != floor.posBounds)
            errors.append(f + QStringLiteral("tap targets span %1,%2..%3,%4, not the floor's bounds")
                                  .arg(posSeen.left()).arg(posSeen.top()).arg(posSeen.right()).arg(posSeen.bottom()));
        // Nothing is clamped to these bounds during loading, so they act purely as a cross-check
        // on the entrances.
        if (tileSeen != floor.tileBounds)
            errors.append(f + QStringLiteral("entrances span %1,%2..%3,%4, not the floor's bounds")
                                  .arg(tileSeen.left()).arg(tileSeen.top()).arg(tileSeen.right()).arg(tileSeen.bottom()));
        // Escalators belong to the mall, so each one's cell must be walkable on every floor.
        for (auto it = mall.escalators.begin(); it != mall.escalators.end(); ++it)
            if (!floor.isWalkable(it.value(), rows))
                errors.append(f + QStringLiteral("escalator %1 is not walkable").arg(it.key()));
        // No two walkable cells touch only at a corner: a diagonal step never passes through a wall.
        for (int x = 0; x + 1 < mall.columns(); ++x) {
            for (int y = 0; y + 1 < rows; ++y) {
                // Looks at a 2 by 2 window with a and b above c and d. It fails when just one
                // diagonal pair is walkable.
                const bool a = floor.isWalkable({x, y}, rows), b = floor.isWalkable({x + 1, y}, rows);
                const bool c = floor.isWalkable({x, y + 1}, rows), d = floor.isWalkable({x + 1, y + 1}, rows);
                if ((a && d && !b && !c) || (b && c && !a && !d))
                    errors.append(f + QStringLiteral("corridors touch only at the corner of cell %1,%2").arg(x).arg(y));
            }
        }
        // Every route the route screen can ask for on this floor is found within the bound.
        AStarMap grid(mall.columns(), rows);
        for (int x = 0; x < mall.columns(); ++x)
            for (int y = 0; y < rows; ++y)
                grid.getCellAt({x, y})->walkable = floor.isWalkable({x, y}, rows);
        QList<QPoint> ends;
        for (const Unit &unit : floor.units)
            for (const QString &code : unit.codes)
                ends.append(unit.tiles.value(code));
        int failures = 0;
        auto route = [&](QPoint from, QPoint to) {
            grid.solve(from, to, false);
            // The counter rises only on failure, and only the first ten failures per floor are
            // listed, so one cut-off corridor doesn't flood the output.
            if (grid.result() != AStarMap::SOLVED && failures++ < 10)
                errors.append(f + QStringLiteral("route %1,%2 -> %3,%4: %5")
                                      .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()).arg(grid.result()));
        };
        // Both directions are tried for each pair. Ten distinct entrances and two escalators make
        // 90 + 40 = 130 routes.
        for (const QPoint &a : ends) {
            for (const QPoint &b : ends)
                if (a != b)
                    route(a, b);
            for (const QPoint &e : mall.escalators) {
                route(a, e);
                route(e, a);
            }
        }
    }
    // A category that no code uses counts as zero here, so it is reported unless zero is expected.
    // The loop after this one covers the reverse case, colours in use that have no expected count.
    for (auto it = mall.colorCounts.begin(); it != mall.colorCounts.end(); ++it)
        if (colours.value(it.key()) != it.value())
            errors.append(QStringLiteral("%1 locations are %2, not %3").arg(colours.value(it.key())).arg(it.key()).arg(it.value()));
    for (auto it = colours.begin(); it != colours.end(); ++it)
        if (!mall.colorCounts.contains(it.key()))
            errors.append(QStringLiteral("unknown colour category \"%1\"").arg(it.key()));
}

// Each element holds one grid column from top to bottom, in the same order as the walkable vector;
// 1 means walkable, as in "1,0,1".
QByteArray gridXml(const Mall &mall, const Floor &floor)
{
    QByteArray out("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n");
    for (int x = 0; x < mall.columns(); ++x) {
        out += "<column>";
        for (int y = 0; y < mall.rows(); ++y) {
            if (y)
                out += ',';
            out += floor.isWalkable({x, y}, mall.rows()) ? '1' : '0';
        }
        out += "</column>\n";
    }
    out += "</data>\n";
    return out;
}

QByteArray locationsJson(const Mall &mall)
{
    // Written by hand, one location a line in floor and number order, so that it reads and diffs well.
    QByteArray out("{\n  \"format\": 1,\n  \"cellSize\": 8,\n  \"planWidth\": 1000,\n  \"escalators\": {\n");
    // Joining the lines puts commas only between entries, which keeps the JSON valid. The map
    // iterates by key, so the escalator order is stable between runs.
    QStringList lines;
    for (auto it = mall.escalators.begin(); it != mall.escalators.end(); ++it)
        lines.append(QStringLiteral("    \"%1\": {\"tile\": [%2, %3]}").arg(it.key()).arg(it->x()).arg(it->y()));
    out += lines.join(QStringLiteral(",\n")).toUtf8() + "\n  },\n  \"locations\": {\n";
    lines.clear();
    for (const Floor &floor : mall.floors) {
        QList<QPair<QString, QString>> rows;
        for (const Unit &unit : floor.units) {
            for (const QString &code : unit.codes) {
                const QPoint p = unit.pos.value(code), t = unit.tiles.value(code);
                const QRect u = pixels(unit.cells);
                // The position and unit rectangle are in plan pixels, with the unit as x, y, width
                // and height, whereas the tile is in grid cells.
                rows.append({code, QStringLiteral("    \"%1\": {\"pos\": [%2, %3], \"tile\": [%4, %5], \"color\": \"%6\", "
                                                  "\"unit\": [%7, %8, %9, %10], \"door\": \"%11\"}")
                                       .arg(code).arg(p.x()).arg(p.y()).arg(t.x()).arg(t.y()).arg(unit.color)
                                       .arg(u.x()).arg(u.y()).arg(u.width()).arg(u.height()).arg(unit.door)});
            }
        }
        // Compares the number first and the full code second, so S9 comes before S10, and S15
        // before S15a. Plain text order would put S10 before S9.
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
            auto number = [](const QString &code) {
                // Starts after the letter and stops at the first non-digit, so S15a yields 15.
                qsizetype end = 1;
                while (end < code.size() && code[end].isDigit())
                    ++end;
                return code.mid(1, end - 1).toInt();
            };
            const int na = number(a.first), nb = number(b.first);
            return na != nb ? na < nb : a.first < b.first;
        });
        for (const auto &r : rows)
            lines.append(r.second);
    }
    out += lines.join(QStringLiteral(",\n")).toUtf8() + "\n  }\n}\n";
    return out;
}

} // namespace Site
