#include "site/MapSite.h"

#include "site/MapManager.h"
#include "app/Settings.h"
#include "plan/PlanViewport.h"

#include <QImageReader>

namespace MapSite {

namespace {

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

QImage readPlan(int floor, QString *error)
{
    QImageReader reader(planFile(floor));
    QImage plan = reader.read();
    if (plan.isNull() && error)
        *error = reader.errorString();
    return plan;
}

qreal planScale(qreal shownWidth, const QImage &plan)
{
    const qreal width = shownWidth > 0 ? shownWidth : plan.width();
    return width > 0 ? PlanViewport::PLAN_WIDTH / width : 1;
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

Escalator nearestEscalator(const QPoint &tile)
{
    const MapManager *m = MapManager::instance();
    return {m->nearestEscalatorKey(tile), m->getNearestEscalator(tile).tile};
}

std::unique_ptr<AStarMap> readGrid(int floor, int planHeight)
{
    MapManager::GridLoad load = MapManager::readGrid(gridFile(floor), planHeight / MapManager::CELL_SIZE);
    return std::move(load.map);
}

} // namespace MapSite
