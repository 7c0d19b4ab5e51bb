#pragma once

#include "astar/AStarMap.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What the map screens read of the site: a unit's cell, target corner and colour, the floors' files,
// the escalator choice and the grids. One place over MapManager, so that the screens' rules speak in
// the terms they need; what a code itself says (its floor, the floors' names) is LocationCode's.
namespace MapSite {

// The last unit number of a floor (111, 86, 26), 0 for an unknown floor.
[[nodiscard]] int lastNumber(int floor);
// Packaged plan image and grid file, as absolute paths.
[[nodiscard]] QString planFile(int floor);
[[nodiscard]] QString gridFile(int floor);
// The floor's plan file as it is stored (encoded), or nothing (with the reason in `error`) when it
// cannot be read.
[[nodiscard]] QByteArray readPlan(int floor, QString *error);
// Plan pixels per shown pixel for a plan `planWidth` pixels wide shown `shownWidth` wide (its own
// width when 0 or less).
[[nodiscard]] qreal planScale(qreal shownWidth, int planWidth);

[[nodiscard]] std::optional<QPoint> tile(const QString &code);
[[nodiscard]] std::optional<QPoint> pos(const QString &code);
[[nodiscard]] QColor color(const QString &code);
// The outline of a code's unit, plan pixels; empty when the table gives none.
[[nodiscard]] QRect outline(const QString &code);
// Whether two codes name one unit (the same code, or S15 and S15a, which share an outline).
[[nodiscard]] bool sameUnit(const QString &a, const QString &b);

// One unit of a floor as the plans draw it: the codes it holds (S15 and S15a share one), its
// outline and the side and cell of its entrance.
struct Unit
{
    QStringList codes;
    QRect outline;   // plan pixels
    QChar door;      // 'N', 'S', 'E' or 'W'
    QPoint entrance; // grid cell of its first code
    // The numbers as the plan writes them: "12", "15/15a".
    [[nodiscard]] QString number() const;
};
// The floor's units with an outline, by the number of their first code.
[[nodiscard]] QList<Unit> units(int floor);
// The escalator for a route that leaves a floor from `tile`: its key ("A" or "B") and its cell.
struct Escalator
{
    QString key;
    QPoint tile;
};
[[nodiscard]] Escalator nearestEscalator(const QPoint &tile);

// The floor's grid for a plan `planHeight` plan pixels high, or null when the file cannot be read.
[[nodiscard]] std::unique_ptr<AStarMap> readGrid(int floor, int planHeight);

} // namespace MapSite
