#pragma once

#include "foundation/Singleton.h"

#include "site/FloorInfo.h"
#include "site/MapLocation.h"
#include "astar/AStarMap.h"

#include <QColor>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QStringList>
#include <QUrl>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcMap)

// The mall's fixed site data: the floors, the location of every unit by its code, the two
// escalators and the colour categories, plus the reader of the floors' walkability grids.
//
// Coordinates: plan pixels are pixels of a floor plan at its full width of 1000 px; the grid cuts
// the plan into cells of 8 x 8 plan pixels, so column c, row r covers 8c..8c+7 across and its
// centre is at (8c + 4, 8r + 4). The location table is loaded once, from the packaged
// "maps/locations.json", when the instance is made.
class MapManager : public QObject, public Singleton<MapManager>
{
    Q_OBJECT
    Q_PROPERTY(int cellSize READ cellSize CONSTANT)
    Q_PROPERTY(int planWidth READ planWidth CONSTANT)
public:
    static constexpr int CELL_SIZE = 8;
    static constexpr int PLAN_WIDTH = 1000;
    static constexpr int GRID_COLUMNS = PLAN_WIDTH / CELL_SIZE;
    // Far above a full grid of the largest plan (125 columns of a few hundred values).
    static constexpr qint64 MAX_GRID_BYTES = 1024 * 1024;
    // Origins in rows above this take escalator "B", the others "A".
    static constexpr int ESCALATOR_ROW_THRESHOLD = 66;

    // The colour categories (0xRRGGBB).
    const quint32 cyan = 0x73B9FF;
    const quint32 blue = 0x2D00B2;
    const quint32 red = 0xFF0000;
    const quint32 violet = 0xFF26FF;
    const quint32 green = 0x00B200;
    const quint32 yellow = 0xFFC926;

    // Code ("T12", "S15a"; exact and case-sensitive) to location. A code that is no key has no record.
    [[nodiscard]] const QMap<QString, MapLocation> &placeholders() const { return m_placeholders; }
    // "A" and "B" to escalator; both stand at the same cell on every floor.
    [[nodiscard]] const QMap<QString, MapLocation> &escalators() const { return m_escalators; }
    // The escalator for a route that changes floor, from the route origin's grid cell: "A" when its
    // row is greater than 66, "B" otherwise; the column does not count.
    [[nodiscard]] MapLocation getNearestEscalator(const QPoint &tile) const;
    // Empty when the table was read; else why it could not be (the tables are then empty).
    [[nodiscard]] QString loadError() const { return m_loadError; }

    // The three floors, by number.
    [[nodiscard]] static const QList<FloorInfo> &floors();
    [[nodiscard]] static const FloorInfo *floor(int number);

    // What reading a grid file gives: a grid, or nullptr and the reason.
    struct GridLoad
    {
        std::unique_ptr<AStarMap> map;
        QString error;
        explicit operator bool() const { return map != nullptr; }
    };
    // Reads a grid file into a new grid of GRID_COLUMNS x rows. The n-th <column> element of the root
    // is column n; its text, split at commas, gives rows 0, 1, ...: exactly "1" is walkable, any other
    // value (including "0", "" and " 1") blocked. Cells the file does not cover stay walkable; columns
    // and values beyond the grid are ignored. A missing or malformed file, an element inside a
    // column, or a file over MAX_GRID_BYTES is a failure, never a grid.
    [[nodiscard]] static GridLoad readGrid(const QString &path, qint32 rows);
    // The same for the bytes of a grid file; path names it in the error.
    [[nodiscard]] static GridLoad parseGrid(const QByteArray &bytes, qint32 rows, const QString &path);
    // The packaged grid of a floor, sized by its packaged plan (plan height / 8 rows).
    [[nodiscard]] static GridLoad loadFloorGrid(int floor);
    // Rows of a floor's grid: its plan's height / 8, rounded down; -1 when the plan cannot be read.
    [[nodiscard]] static qint32 gridRows(int floor);

    [[nodiscard]] int cellSize() const { return CELL_SIZE; }
    [[nodiscard]] int planWidth() const { return PLAN_WIDTH; }

    // For the map screens (QML). Floors are numbers 0..2; names are in the session language.
    // Floor number of a code's prefix, -1 when its first letter names no floor.
    Q_INVOKABLE int floorOf(const QString &code) const;
    // "Ground Floor" / "Piano Terra" ...; empty for an unknown floor.
    Q_INVOKABLE QString floorName(int floor) const;
    // The same in capitals, as screen titles show it: "GROUND FLOOR" / "PIANO TERRA" ...
    Q_INVOKABLE QString floorTitle(int floor) const;
    // The floor name of a code's floor; empty when its first letter names no floor (such as X5).
    Q_INVOKABLE QString floorLabel(const QString &code) const;
    // file: URL of a floor's packaged plan image; empty for an unknown floor.
    Q_INVOKABLE QUrl planUrl(int floor) const;
    Q_INVOKABLE bool hasPlaceholder(const QString &code) const { return m_placeholders.contains(code); }
    // Tap-target corner (plan pixels), grid cell and colour of a code; (-1, -1) / transparent if none.
    Q_INVOKABLE QPoint placeholderPos(const QString &code) const;
    Q_INVOKABLE QPoint placeholderTile(const QString &code) const;
    Q_INVOKABLE QColor placeholderColor(const QString &code) const;
    // Grid cell of escalator "A" or "B"; (-1, -1) for another key.
    Q_INVOKABLE QPoint escalatorTile(const QString &key) const;
    // Key of the escalator getNearestEscalator() picks for an origin cell.
    Q_INVOKABLE QString nearestEscalatorKey(const QPoint &tile) const;
    // Centre of a grid cell in plan pixels: (8c + 4, 8r + 4).
    Q_INVOKABLE QPointF cellCentre(const QPoint &tile) const;
    // On a kiosk with a place: "You are here: Ground Floor" / "Sei qui: Piano Terra"; else "".
    Q_INVOKABLE QString kioskFloorText() const;
    // The floor plan screen's tap targets: prefix + 1 .. prefix + last number, in number order.
    Q_INVOKABLE QStringList targetCodes(int floor) const;

private:
    friend class Singleton<MapManager>;
    MapManager();
    void load();

    QMap<QString, MapLocation> m_placeholders;
    QMap<QString, MapLocation> m_escalators;
    QString m_loadError;
};
