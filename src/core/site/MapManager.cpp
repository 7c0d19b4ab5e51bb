/*
 * Loads the mall's location table once and answers lookups from memory, while walkability grids
 * are parsed anew at each call and handed to the caller. The constructor runs load(), which fills
 * one map keyed by unit code and one keyed by escalator letter; nothing changes them afterwards,
 * so the lookups are plain reads. A floor's grid takes a chain of steps: the plan's height gives
 * the number of rows, readGrid limits the bytes read, and parseGrid turns the XML into cells. The
 * floors are a static table that needs no instance.
 */
#include "site/MapManager.h"

#include "foundation/Paths.h"
#include "foundation/Settings.h"
#include "site/LocationCode.h"

#include <QFile>

#include <algorithm>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringView>
#include <QXmlStreamReader>

Q_LOGGING_CATEGORY(lcMap, "vendolo.map")

namespace {

// Leaves out untouched on failure. A missing field reads as an empty array, so it fails the size
// test like a malformed one.
bool readPoint(const QJsonValue &value, QPoint &out)
{
    const QJsonArray a = value.toArray();
    if (a.size() != 2 || !a.at(0).isDouble() || !a.at(1).isDouble())
        return false;
    out = QPoint(a.at(0).toInt(), a.at(1).toInt());
    return true;
}

// Stands for "no such key" in the QML lookups. Cells and plan pixels count from 0, so it cannot be
// mistaken for a place on the plan.
const QPoint NO_POINT(-1, -1);

// [x, y, width, height] with a positive size.
bool readRect(const QJsonValue &value, QRect &out)
{
    const QJsonArray a = value.toArray();
    if (a.size() != 4 || std::any_of(a.begin(), a.end(), [](const QJsonValue &v) { return !v.isDouble(); }))
        return false;
    // Unlike readPoint, this writes out before the size is judged, so a caller must discard the
    // rectangle when the result is false.
    out = QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
    return !out.isEmpty();
}

} // namespace

MapManager::MapManager()
{
    load();
}

// Built on the first call and constant from then on, so the pointers floor() hands out stay valid.
// Each entry's index is its floor number: entry 1 has prefix P and last unit 86.
const QList<FloorInfo> &MapManager::floors()
{
    static const QList<FloorInfo> table = [] {
        QList<FloorInfo> t;
        const int last[LocationCode::FLOORS] = {111, 86, 26};
        for (int n = 0; n < LocationCode::FLOORS; ++n)
            t.append({LocationCode::prefix(n).front(), n, Paths::FLOOR_PLAN.arg(n), Paths::FLOOR_GRID.arg(n), last[n]});
        return t;
    }();
    return table;
}

const FloorInfo *MapManager::floor(int number)
{
    return number >= 0 && number < floors().size() ? &floors()[number] : nullptr;
}

void MapManager::load()
{
    const QString path = Settings::packagedPath(Paths::LOCATIONS);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadError = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        qCWarning(lcMap).noquote() << "location table" << m_loadError;
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Covers both text that does not parse and valid JSON whose top level is not an object, such
    // as an array.
    if (!doc.isObject()) {
        m_loadError = QStringLiteral("%1 is not a location table: %2").arg(path, parseError.errorString());
        qCWarning(lcMap).noquote() << "location table" << m_loadError;
        return;
    }
    const QMap<QString, quint32> colours{{QStringLiteral("cyan"), cyan},     {QStringLiteral("blue"), blue},
                                         {QStringLiteral("red"), red},       {QStringLiteral("violet"), violet},
                                         {QStringLiteral("green"), green}, {QStringLiteral("yellow"), yellow}};
    // A section that is absent reads as an empty object, so its loop runs zero times and reports
    // nothing.
    const QJsonObject root = doc.object();
    QStringList bad;
    const QJsonObject locations = root.value(QStringLiteral("locations")).toObject();
    for (auto it = locations.begin(); it != locations.end(); ++it) {
        const QJsonObject row = it.value().toObject();
        MapLocation location;
        const QString colour = row.value(QStringLiteral("color")).toString();
        // All three fields are required. A row that fails is skipped whole and its key noted, so
        // no half-filled record enters the table.
        if (!readPoint(row.value(QStringLiteral("pos")), location.pos)
            || !readPoint(row.value(QStringLiteral("tile")), location.tile) || !colours.contains(colour)) {
            bad.append(it.key());
            continue;
        }
        location.color = colours.value(colour);
        // The outline is optional: a row without one is placed on the plans by its target alone.
        if (row.contains(QStringLiteral("unit"))) {
            const QString door = row.value(QStringLiteral("door")).toString();
            // The length test is needed beside contains(), which looks for a substring: "NS" and
            // an empty door would both pass it.
            if (!readRect(row.value(QStringLiteral("unit")), location.unit) || door.size() != 1
                || !QStringLiteral("NSEW").contains(door)) {
                bad.append(it.key());
                continue;
            }
            location.door = door.front();
        }
        m_placeholders.insert(it.key(), location);
    }
    const QJsonObject escalators = root.value(QStringLiteral("escalators")).toObject();
    for (auto it = escalators.begin(); it != escalators.end(); ++it) {
        MapLocation escalator;
        if (!readPoint(it.value().toObject().value(QStringLiteral("tile")), escalator.tile)) {
            bad.append(it.key());
            continue;
        }
        m_escalators.insert(it.key(), escalator);
    }
    // Unreadable rows do not undo the load. The good rows stay in the maps, so an error text can
    // go together with filled tables.
    if (!bad.isEmpty()) {
        m_loadError = QStringLiteral("%1: unreadable rows %2").arg(path, bad.join(QLatin1Char(' ')));
        qCWarning(lcMap).noquote() << "location table" << m_loadError;
    }
}

// Two cases give an empty text: no kiosk place is set, or its first character names no floor. A
// place of "P34" gives floor 1 and so the First Floor text.
QString MapManager::kioskFloorText() const
{
    const QString place = Settings::kioskLocation();
    const QString floor = place.isEmpty() ? QString() : LocationCode::floorName(LocationCode::floorOf(place));
    return floor.isEmpty() ? QString() : tr("You are here: %1").arg(floor);
}

// A key the table lacks gives a default record, whose tile is (0, 0), whereas escalatorTile
// answers (-1, -1) for it.
MapLocation MapManager::getNearestEscalator(const QPoint &tile) const
{
    return m_escalators.value(nearestEscalatorKey(tile));
}

// The comparison is strict, so row 66 still takes B and row 67 is the first to take A. In plan
// pixels the change comes at 67 * 8 = 536 from the top.
QString MapManager::nearestEscalatorKey(const QPoint &tile) const
{
    return tile.y() > ESCALATOR_ROW_THRESHOLD ? QStringLiteral("A") : QStringLiteral("B");
}

MapManager::GridLoad MapManager::readGrid(const QString &path, qint32 rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, QStringLiteral("cannot open %1: %2").arg(path, file.errorString())};
    // One byte past the cap is enough to know the file is too large.
    return parseGrid(file.read(MAX_GRID_BYTES + 1), rows, path);
}

MapManager::GridLoad MapManager::parseGrid(const QByteArray &bytes, qint32 rows, const QString &path)
{
    GridLoad out;
    if (rows <= 0) {
        out.error = QStringLiteral("%1: no grid of %2 rows").arg(path).arg(rows);
        return out;
    }
    // A file of exactly 1048576 bytes is accepted. readGrid asks for one byte more, so an
    // oversized file arrives here with 1048577 and is refused instead of being parsed cut short.
    if (bytes.size() > MAX_GRID_BYTES) {
        out.error = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(MAX_GRID_BYTES);
        return out;
    }
    auto map = std::make_unique<AStarMap>(GRID_COLUMNS, rows);
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement()) {
        out.error = QStringLiteral("%1 is not a grid file: %2").arg(path, xml.hasError() ? xml.errorString()
                                                                                          : QStringLiteral("empty"));
        return out;
    }
    // One flat pass over the root's children: a column's text is gathered token by token (an element
    // inside a column is an error), anything else under the root is skipped, so no input, however
    // deeply nested, makes the reader recurse.
    qint32 column = 0;
    // Counts the open elements, so that a column is recognised only as a direct child of the root,
    // at depth 2.
    int depth = 1; // the root is open
    bool inColumn = false;
    QString text;
    while (!xml.atEnd() && !xml.hasError()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (inColumn) {
                // The raised error ends the loop through hasError() and is reported below with its
                // position, like any fault in the XML itself.
                xml.raiseError(QStringLiteral("an element inside a column"));
                break;
            }
            // The increment stands first in the condition so that skipped elements are counted
            // too. A column inside one of them is at depth 3 or more and is passed over.
            if (++depth == 2 && xml.name() == QLatin1String("column")) {
                inColumn = true;
                text.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            // The reader may deliver one column's text in several pieces, so they are joined here
            // and split only at the end tag.
            if (inColumn)
                text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            // No element can open inside a column without an error, so this end tag is the
            // column's own. Text "1,0,1" makes rows 0 and 2 walkable and blocks row 1.
            if (inColumn) {
                inColumn = false;
                if (column < GRID_COLUMNS) {
                    qint32 row = 0;
                    for (const QStringView value : QStringView(text).split(QLatin1Char(','))) {
                        if (row >= rows)
                            break;
                        map->getCellAt(QPoint(column, row))->walkable = value == QLatin1String("1");
                        ++row;
                    }
                }
                // Columns past the last grid column are still counted, but their text is not
                // stored.
                ++column;
            }
            break;
        default:
            break;
        }
    }
    // Tested before the map is handed over, so the cells filled up to the error are thrown away
    // with it.
    if (xml.hasError()) {
        out.error = QStringLiteral("%1 is not well-formed (line %2, column %3): %4")
                        .arg(path)
                        .arg(xml.lineNumber())
                        .arg(xml.columnNumber())
                        .arg(xml.errorString());
        return out;
    }
    out.map = std::move(map);
    return out;
}

// QImageReader takes the size without decoding the picture. A plan 1203 pixels high gives 150
// rows, and the 3 pixels left at the bottom belong to no cell.
qint32 MapManager::gridRows(int floorNumber)
{
    const FloorInfo *f = floor(floorNumber);
    if (!f)
        return -1;
    const QSize size = QImageReader(Settings::packagedPath(f->planImage)).size();
    return size.isValid() ? size.height() / CELL_SIZE : -1;
}

MapManager::GridLoad MapManager::loadFloorGrid(int floorNumber)
{
    const FloorInfo *f = floor(floorNumber);
    if (!f)
        return {nullptr, QStringLiteral("no floor %1").arg(floorNumber)};
    // The plan is read before the grid because the grid file does not set its own number of rows.
    // A plan under 8 pixels high gives 0 rows and is refused here too.
    const qint32 rows = gridRows(floorNumber);
    if (rows <= 0)
        return {nullptr, QStringLiteral("cannot read the plan %1").arg(Settings::packagedPath(f->planImage))};
    GridLoad grid = readGrid(Settings::packagedPath(f->gridFile), rows);
    if (!grid)
        qCWarning(lcMap).noquote() << "grid" << grid.error;
    return grid;
}

int MapManager::floorOf(const QString &code) const
{
    return LocationCode::floorOf(code);
}

QString MapManager::floorName(int number) const
{
    return LocationCode::floorName(number);
}

QString MapManager::floorTitle(int number) const
{
    return LocationCode::floorTitle(number);
}

QString MapManager::floorLabel(const QString &code) const
{
    return LocationCode::floorName(LocationCode::floorOf(code));
}

QUrl MapManager::planUrl(int number) const
{
    const FloorInfo *f = floor(number);
    return f ? QUrl::fromLocalFile(Settings::packagedPath(f->planImage)) : QUrl();
}

QPoint MapManager::placeholderPos(const QString &code) const
{
    const auto it = m_placeholders.constFind(code);
    return it == m_placeholders.cend() ? NO_POINT : it->pos;
}

QPoint MapManager::placeholderTile(const QString &code) const
{
    const auto it = m_placeholders.constFind(code);
    return it == m_placeholders.cend() ? NO_POINT : it->tile;
}

// The table's colours carry no alpha byte. fromRgb ignores alpha and yields an opaque colour, so
// only a missing code comes out transparent.
QColor MapManager::placeholderColor(const QString &code) const
{
    const auto it = m_placeholders.constFind(code);
    return it == m_placeholders.cend() ? QColor(Qt::transparent) : QColor::fromRgb(QRgb(it->color));
}

QPoint MapManager::escalatorTile(const QString &key) const
{
    const auto it = m_escalators.constFind(key);
    return it == m_escalators.cend() ? NO_POINT : it->tile;
}

// Dividing by 2.0 keeps the sum in floating point. Cell (10, 5) has its centre at (84, 44).
QPointF MapManager::cellCentre(const QPoint &tile) const
{
    return QPointF(tile.x() * CELL_SIZE + CELL_SIZE / 2.0, tile.y() * CELL_SIZE + CELL_SIZE / 2.0);
}

// Built from the floor's last number, not from the location table: suffixed codes such as S15a do
// not appear, and a listed code may have no record.
QStringList MapManager::targetCodes(int number) const
{
    QStringList codes;
    if (const FloorInfo *f = floor(number))
        for (int n = 1; n <= f->lastNumber; ++n)
            codes.append(f->prefix + QString::number(n));
    return codes;
}
