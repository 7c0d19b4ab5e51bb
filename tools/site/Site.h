#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// The mall as the site description gives it, laid out in grid cells: corridors, units with their
// codes, entrances and colour categories, and the escalators. From it come the plan images, the
// walkability grids and the location table, so that the three always agree.
namespace Site {

constexpr int CELL = 8;

struct Unit
{
    QStringList codes;   // the first names the unit on the plan; further codes share it (S15a)
    QRect cells;         // inclusive cell rectangle
    QString color;       // category name
    QMap<QString, QPoint> tiles; // per code: the corridor cell at the entrance
    QMap<QString, QPoint> pos;   // per code: tap-target corner in plan pixels
    QString label;       // the unit's number(s) as the app writes them
    QChar door;          // the side its entrance faces: N, S, E or W
};

struct Floor
{
    QChar prefix;
    int number = 0;
    QList<QRect> corridors;   // walkable, inclusive cell rectangles
    QList<QRect> services;    // blocked areas drawn as the building's own rooms
    QList<Unit> units;
    QRect posBounds;          // the box every tap-target corner is kept in
    QRect tileBounds;         // the box every entrance cell must lie in
    std::vector<bool> walkable; // column-major, columns x rows
    [[nodiscard]] bool isWalkable(QPoint cell, int rows) const
    {
        return cell.x() >= 0 && cell.y() >= 0 && cell.x() < 125 && cell.y() < rows
            && walkable[std::size_t(cell.x() * rows + cell.y())];
    }
};

struct Mall
{
    int width = 1000;
    int height = 0;
    [[nodiscard]] int columns() const { return width / CELL; }
    [[nodiscard]] int rows() const { return height / CELL; }
    QMap<QString, QPoint> escalators;
    QMap<QString, int> colorCounts; // expected number of locations per category
    QList<Floor> floors;
};

// Reads and lays out the description; problems are appended to errors.
Mall load(const QString &path, QStringList &errors);
// Every rule the site data must keep; problems are appended to errors.
void check(const Mall &mall, QStringList &errors);

// Writers of the packaged files.
QByteArray gridXml(const Mall &mall, const Floor &floor);
QByteArray locationsJson(const Mall &mall);

} // namespace Site
