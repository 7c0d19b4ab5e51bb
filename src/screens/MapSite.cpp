/*
 * Answers questions about floors, shop codes and escalators from the tables that MapManager's one
 * instance holds, keeping no state of its own. Floor queries go through floorRecord() and code
 * queries look the code up in placeholders(). An unknown floor or code gives an empty value (-1
 * for a floor number) instead of an error, so callers must check for it.
 */
#include "MapSite.h"

#include "managers/MapManager.h"
#include "managers/Settings.h"

namespace MapSite {

namespace {

const MapManager::Floor *floorRecord(int floor)
{
    return MapManager::instance()->floor(floor);
}

} // namespace

int floorOf(const QString &code)
{
    // The empty check must come first, since front() may not be called on an empty string. Only
    // the code's first character decides the floor.
    const MapManager::Floor *f = code.isEmpty() ? nullptr : MapManager::instance()->floorOfPrefix(code.front());
    return f ? f->number : -1;
}

QString prefix(int floor)
{
    const MapManager::Floor *f = floorRecord(floor);
    return f ? QString(f->prefix) : QString();
}

QString floorName(int floor, bool italian)
{
    const MapManager::Floor *f = floorRecord(floor);
    return f ? (italian ? f->italianName : f->englishName) : QString();
}

QString floorTitle(int floor, bool italian)
{
    return floorName(floor, italian).toUpper();
}

QString planFile(int floor)
{
    const MapManager::Floor *f = floorRecord(floor);
    // An unknown floor stays an empty string here; it is not turned into a path inside the
    // packaged folder.
    return f ? Settings::packagedPath(f->planImage) : QString();
}

QString gridFile(int floor)
{
    const MapManager::Floor *f = floorRecord(floor);
    return f ? Settings::packagedPath(f->gridFile) : QString();
}

std::optional<QPoint> tile(const QString &code)
{
    const auto &table = MapManager::instance()->placeholders();
    const auto it = table.constFind(code);
    return it == table.cend() ? std::nullopt : std::optional<QPoint>(it->tile);
}

std::optional<QPoint> pos(const QString &code)
{
    const auto &table = MapManager::instance()->placeholders();
    const auto it = table.constFind(code);
    return it == table.cend() ? std::nullopt : std::optional<QPoint>(it->pos);
}

QColor color(const QString &code)
{
    const auto &table = MapManager::instance()->placeholders();
    const auto it = table.constFind(code);
    // fromRgb() ignores alpha, so a known code's colour is opaque, while an unknown code gives an
    // invalid QColor.
    return it == table.cend() ? QColor() : QColor::fromRgb(it->color);
}

Escalator nearestEscalator(const QPoint &tile)
{
    const auto chosen = MapManager::instance()->getNearestEscalator(tile);
    const auto &escalators = MapManager::instance()->escalators();
    // The chosen escalator is matched back to its key by tile. Should two share a tile, the first
    // in the table's order gives the key; with no match the key is empty but the tile is still
    // returned.
    for (auto it = escalators.cbegin(); it != escalators.cend(); ++it)
        if (it->tile == chosen.tile)
            return {it.key(), chosen.tile};
    return {QString(), chosen.tile};
}

std::unique_ptr<AStarMap> readGrid(int floor, int planHeight)
{
    return MapManager::readGrid(gridFile(floor), planHeight);
}

} // namespace MapSite
