/*
 * Computes the tile grids and the bay panel from the arguments alone, and derives each tile's
 * colour, label and spoken name from its element. tile() and gridHeight() both build on
 * tilesPerRow() and tileSide(), so they agree only when given the same kind, count and list size.
 * The panel is laid out independently of the grids.
 */
#include "parking/ParkingLayout.h"

#include "content/ContentElement.h"
#include "parking/ParkingRecord.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

int ParkingLayout::tilesPerRow(TileKind kind) const
{
    return kind == ColorTile ? 4 : 6;
}

qreal ParkingLayout::tileSide(TileKind kind, qreal listWidth, qreal listHeight, int count) const
{
    // A colour list 400 wide gives 80: four tiles and three gaps take 350, leaving 25 at each
    // side.
    qreal side = kind == ColorTile ? listWidth / 4 - 20 : listWidth / 6 - 10;
    if (kind == ColorTile && listHeight > 0 && count > 0) {
        // Rounded up, so 9 colour tiles make (9 + 3) / 4 = 3 rows.
        const int rows = (count + tilesPerRow(kind) - 1) / tilesPerRow(kind);
        const qreal fitting = (listHeight - LIST_BOTTOM - (rows - 1) * TILE_GAP) / rows;
        // With 3 rows in a height of 300, fitting is (300 - 20 - 20) / 3, about 86.7. In a height
        // of 200 it would be 53.3 and is raised to 80, so the rows overflow. The minimum bounds
        // only the height limit: a side already narrower by width stays so.
        side = std::min(side, std::max(fitting, MIN_FITTED_COLOR_TILE));
    }
    return std::max<qreal>(0, side);
}

qreal ParkingLayout::listX(TileKind kind) const
{
    return kind == ColorTile ? 0 : LIST_MARGIN;
}

qreal ParkingLayout::listWidth(TileKind kind, qreal screenWidth) const
{
    return std::max<qreal>(0, screenWidth - 2 * listX(kind));
}

QRectF ParkingLayout::tile(TileKind kind, int index, int count, qreal listWidth, qreal listHeight) const
{
    if (index < 0 || index >= count)
        return {};
    const int perRow = tilesPerRow(kind);
    const qreal side = tileSide(kind, listWidth, listHeight, count);
    const int row = index / perRow;
    const int column = index % perRow;
    // The last row may be short and is centred by its own width. For 6 colour tiles in a list 400
    // wide, row 1 holds 2 tiles and is 170 wide, so they start at x 115 and 205, with y 90.
    const int inRow = std::min(perRow, count - row * perRow);
    const qreal rowWidth = inRow * side + (inRow - 1) * TILE_GAP;
    const qreal x = (listWidth - rowWidth) / 2 + column * (side + TILE_GAP);
    return {x, row * (side + TILE_GAP), side, side};
}

qreal ParkingLayout::gridHeight(TileKind kind, int count, qreal listWidth, qreal listHeight) const
{
    if (count <= 0)
        return 0;
    const int perRow = tilesPerRow(kind);
    const int rows = (count + perRow - 1) / perRow;
    // Gaps count only between rows: two rows of side 80 are 170 high. LIST_BOTTOM is not included.
    return rows * tileSide(kind, listWidth, listHeight, count) + (rows - 1) * TILE_GAP;
}

QRectF ParkingLayout::innerSquare(qreal side, bool selected) const
{
    const qreal inset = selected ? SELECTED_FRAME : FRAME;
    // A tile smaller than its two frames gets an empty square rather than a negative size.
    const qreal inner = std::max<qreal>(0, side - 2 * inset);
    return {inset, inset, inner, inner};
}

QColor ParkingLayout::faceColor(TileKind kind, const QVariant &element) const
{
    if (kind != ColorTile)
        return QColor::fromRgb(TILE_FACE);
    // An unreadable `codice` parses as 0 and shows black. fromRgb() ignores alpha, so the colour
    // is opaque although the number carries none.
    const quint32 rgb = ParkingRecord::parseColor(ContentElement::fromVariant(element).attribute(QStringLiteral("codice")));
    return QColor::fromRgb(rgb & 0xFFFFFF);
}

QString ParkingLayout::label(TileKind kind, const QVariant &element) const
{
    const ContentElement e = ContentElement::fromVariant(element);
    switch (kind) {
    case NumberTile:
        return e.attribute(QStringLiteral("id"));
    case LetterTile:
        return e.ownText().trimmed().toUpper();
    case ColorTile:
        break;
    }
    return {};
}

QString ParkingLayout::colourName(const QColor &colour)
{
    // The literals are marked with QT_TRANSLATE_NOOP because the translation tools cannot extract
    // a text that reaches translate() through a variable.
    const auto name = [](const char *source) { return QCoreApplication::translate("ParkingTileNames", source); };
    const QColor hsv = colour.toHsv();
    // Darkness is tested before saturation and hue: 0x200000 is fully saturated, but its value of
    // 32 makes it black to the eye.
    if (hsv.value() < 40)
        return name(QT_TRANSLATE_NOOP("ParkingTileNames", "Black"));
    if (hsv.saturation() < 40)
        return hsv.value() > 215 ? name(QT_TRANSLATE_NOOP("ParkingTileNames", "White"))
                                 : name(QT_TRANSLATE_NOOP("ParkingTileNames", "Grey"));
    // Upper bounds of the hue bands, in degrees, and their names.
    static constexpr struct { int below; const char *name; } HUES[] = {
        {15, QT_TRANSLATE_NOOP("ParkingTileNames", "Red")},
        {40, QT_TRANSLATE_NOOP("ParkingTileNames", "Orange")},
        {70, QT_TRANSLATE_NOOP("ParkingTileNames", "Yellow")},
        {170, QT_TRANSLATE_NOOP("ParkingTileNames", "Green")},
        {215, QT_TRANSLATE_NOOP("ParkingTileNames", "Light blue")},
        {255, QT_TRANSLATE_NOOP("ParkingTileNames", "Blue")},
        {330, QT_TRANSLATE_NOOP("ParkingTileNames", "Violet")},
        {361, QT_TRANSLATE_NOOP("ParkingTileNames", "Red")},
    };
    // Qt gives hue -1 to colours without one. Red needs two bands because it lies at both ends of
    // the circle. 0x8200AB has hue 285, past 255 and below 330, so it is "Violet".
    const int hue = std::max(0, hsv.hue());
    for (const auto &band : HUES) {
        if (hue < band.below)
            return name(band.name);
    }
    // Hues end at 359 and the last bound is 361, so the loop has already returned by here.
    return name(HUES[0].name);
}

QString ParkingLayout::spokenName(TileKind kind, const QVariant &element) const
{
    // Empty for a colour tile, which shows no text; its name comes from its face colour instead.
    const QString shown = label(kind, element);
    switch (kind) {
    case ColorTile:
        return colourName(faceColor(kind, element));
    case NumberTile:
        return QCoreApplication::translate("ParkingTileNames", "Number %1").arg(shown);
    case LetterTile:
        return QCoreApplication::translate("ParkingTileNames", "Letter %1").arg(shown);
    }
    return shown;
}

ParkingPanel ParkingLayout::panel(QSizeF screen, qreal top, bool smallClass) const
{
    ParkingPanel p;
    // For a screen 800 by 1200 and top 100, the box is 380 by 300 at (400, 100), the ring's
    // picture 282 square at (20, 109), the circle 280 across, the text 240 wide from x 40, and the
    // button 760 wide at y 420.
    const qreal w = std::max<qreal>(0, screen.width());
    const qreal h = std::max<qreal>(0, screen.height() / 4);
    p.box = QRectF(w / 2, top, std::max<qreal>(0, w / 2 - PANEL_MARGIN), h);
    // Capped at half the box, so that a tiny screen cannot turn the colour box inside out.
    const qreal inset = std::min({FRAME, p.box.width() / 2, h / 2});
    p.colorBox = p.box.adjusted(inset, inset, -inset, -inset);
    const qreal ringSide = std::max<qreal>(0, h - 18);
    p.ring = QRectF(PANEL_MARGIN, top + (h - ringSide) / 2, ringSide, ringSide);
    p.ringDiameter = std::max<qreal>(0, h - 20);
    p.textX = p.ring.x() + RING_TEXT_INSET;
    // The lines start 20 inside the ring; keeping 20 free on its right as well holds them inside.
    p.textWidth = std::max<qreal>(0, p.ringDiameter - 2 * RING_TEXT_INSET);
    p.button = QRectF(PANEL_MARGIN, p.box.bottom() + PANEL_MARGIN, std::max<qreal>(0, w - 2 * PANEL_MARGIN),
                      actionBarHeight(smallClass));
    return p;
}

QColor ParkingLayout::recordColor(const QVariant &color) const
{
    // A value that does not convert to a number becomes 0, black.
    return QColor::fromRgb(color.toUInt() & 0xFFFFFF);
}

QColor ParkingLayout::codeColor(const QVariant &color) const
{
    // Relative luminance of the sRGB colour; white's contrast against it is 1.05 / (L + 0.05).
    const QColor c = recordColor(color);
    const auto linear = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const qreal luminance =
        0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    // White passes up to a luminance of 0.475. Mid grey 0x808080 has about 0.22, a contrast near
    // 3.9, and gets white; yellow has about 0.93, a contrast near 1.07, and gets the dark colour.
    return 1.05 / (luminance + 0.05) >= 2 ? QColor(Qt::white) : QColor::fromRgb(DARK_CODE);
}
