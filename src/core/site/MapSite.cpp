/*
 * Answers the map screens' questions by reading MapManager at each call, and keeps no state of its
 * own. Lookups by code go through location(), whose null becomes an empty optional, an invalid
 * colour or an empty rectangle. The table holds codes, not units, so units are recovered from the
 * outlines: codes with equal rectangles form one unit, both in sameUnit and in units.
 */
#include "site/MapSite.h"

#include "site/MapManager.h"
#include "foundation/Settings.h"
#include "site/LocationCode.h"

#include <QFile>

#include <algorithm>

namespace MapSite {

namespace {

// Points into MapManager's own map, not at a copy, which holds because the map is not changed
// after loading.
const MapLocation *location(const QString &code)
{
    const auto &table = MapManager::instance()->placeholders();
    const auto it = table.constFind(code);
    return it == table.cend() ? nullptr : &*it;
}

} // namespace

int lastNumber(int floor)
{
    const FloorInfo *f = MapManager::floor(floor);
    return f ? f->lastNumber : 0;
}

QString planFile(int floor)
{
    const FloorInfo *f = MapManager::floor(floor);
    return f ? Settings::packagedPath(f->planImage) : QString();
}

QString gridFile(int floor)
{
    const FloorInfo *f = MapManager::floor(floor);
    return f ? Settings::packagedPath(f->gridFile) : QString();
}

QByteArray readPlan(int floor, QString *error)
{
    QFile file(planFile(floor));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    QByteArray encoded = file.readAll();
    // An empty file opens and reads without an error, so the reason has to be supplied here.
    if (encoded.isEmpty() && error)
        *error = file.error() == QFileDevice::NoError ? QStringLiteral("empty file") : file.errorString();
    return encoded;
}

// A plan shown 500 wide gives 1000 / 500 = 2, so a shown position times 2 is in plan pixels. With
// neither width above 0 the answer is 1, which avoids a division by zero.
qreal planScale(qreal shownWidth, int planWidth)
{
    const qreal width = shownWidth > 0 ? shownWidth : planWidth;
    return width > 0 ? qreal(MapManager::PLAN_WIDTH) / width : 1;
}

std::optional<QPoint> tile(const QString &code)
{
    const MapLocation *l = location(code);
    return l ? std::optional<QPoint>(l->tile) : std::nullopt;
}

std::optional<QPoint> pos(const QString &code)
{
    const MapLocation *l = location(code);
    return l ? std::optional<QPoint>(l->pos) : std::nullopt;
}

QColor color(const QString &code)
{
    const MapLocation *l = location(code);
    return l ? QColor::fromRgb(l->color) : QColor();
}

QRect outline(const QString &code)
{
    const MapLocation *l = location(code);
    return l ? l->unit : QRect();
}

bool sameUnit(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return true;
    const QRect ua = outline(a);
    // Two codes without an outline both give an empty rectangle and would compare equal, so an
    // empty one matches nothing.
    return !ua.isEmpty() && ua == outline(b);
}

QString Unit::number() const
{
    QStringList numbers;
    // Dropping the one-letter prefix turns S15 and S15a into "15/15a".
    for (const QString &code : codes)
        numbers.append(code.mid(1));
    return numbers.join(QLatin1Char('/'));
}

QList<Unit> units(int floor)
{
    const QString prefix = LocationCode::prefix(floor);
    QList<Unit> out;
    if (prefix.isEmpty())
        return out;
    QList<std::pair<int, QString>> codes; // by number, then code: S15 before S15a
    const auto &table = MapManager::instance()->placeholders();
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        if (it.key().startsWith(prefix) && !it->unit.isEmpty()) {
            // Reads the digits after the prefix: for "S15a" end stops at 3 and the number is 15.
            // Sorting by number puts S9 before S10, which plain text order would reverse.
            qsizetype end = 1;
            while (end < it.key().size() && it.key()[end].isDigit())
                ++end;
            codes.append({it.key().mid(1, end - 1).toInt(), it.key()});
        }
    std::sort(codes.begin(), codes.end());
    for (const auto &entry : std::as_const(codes)) {
        const MapLocation &l = table[entry.second];
        // The codes come in sorted order, so a unit's first code creates it and sets its door and
        // entrance. Later codes with the same outline only add their name.
        const auto shared = std::find_if(out.begin(), out.end(), [&](const Unit &u) { return u.outline == l.unit; });
        if (shared != out.end())
            shared->codes.append(entry.second);
        else
            out.append({{entry.second}, l.unit, l.door, l.tile});
    }
    return out;
}

Escalator nearestEscalator(const QPoint &tile)
{
    const MapManager *m = MapManager::instance();
    return {m->nearestEscalatorKey(tile), m->getNearestEscalator(tile).tile};
}

// Any failure gives null and the reason is dropped. An unknown floor ends the same way, since its
// empty path cannot be opened.
std::unique_ptr<AStarMap> readGrid(int floor, int planHeight)
{
    MapManager::GridLoad load = MapManager::readGrid(gridFile(floor), planHeight / MapManager::CELL_SIZE);
    return std::move(load.map);
}

} // namespace MapSite
