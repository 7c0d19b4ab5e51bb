#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QVariant>

// The bay panel of the saved-parking screen, laid out below `top` on a screen of a given size.
struct ParkingPanel
{
    Q_GADGET
    Q_PROPERTY(QRectF box MEMBER box)
    Q_PROPERTY(QRectF colorBox MEMBER colorBox)
    Q_PROPERTY(QRectF ring MEMBER ring)
    Q_PROPERTY(qreal ringDiameter MEMBER ringDiameter)
    Q_PROPERTY(qreal textX MEMBER textX)
    Q_PROPERTY(qreal textWidth MEMBER textWidth)
    Q_PROPERTY(QRectF button MEMBER button)
public:
    QRectF box;              // the white box: from the middle, half the width less 20, a quarter high
    QRectF colorBox;         // inside the box, inset 2
    QRectF ring;             // the ring's picture: a square of the box height less 18, 20 from the left
    qreal ringDiameter = 0;  // the circle: the box height less 20
    qreal textX = 0;         // the block and level lines, 20 inside the ring
    qreal textWidth = 0;     // what the lines may use without leaving the ring
    QRectF button;           // the new-parking button: 20 under the box, the width less 40
    bool operator==(const ParkingPanel &) const = default;
};

// Where the parking screens put things and what their tiles show: the tile grids of the three
// steps and the bay panel of the saved-parking screen. Units are the screens' own (stage units);
// fonts come from the theme.
class ParkingLayout : public QObject
{
    Q_OBJECT
public:
    enum TileKind { ColorTile, NumberTile, LetterTile };
    Q_ENUM(TileKind)

    static constexpr qreal TILE_GAP = 10;
    static constexpr qreal LIST_MARGIN = 20;    // number and letter lists: the screen width less 2 × 20
    static constexpr qreal FRAME = 2;           // white frame around a tile's inner square
    static constexpr qreal SELECTED_FRAME = 4;  // the same on the selected tile
    static constexpr qreal PANEL_MARGIN = 20;
    static constexpr qreal RING_LINE_WIDTH = 3;
    static constexpr qreal RING_TEXT_INSET = 20; // the block and level lines, from the ring's left edge
    static constexpr QRgb TILE_FACE = 0x4a4a4a;  // the inner square of number and letter tiles

    using QObject::QObject;

    // The least side of a colour tile that is shrunk to fit the list's height.
    static constexpr qreal MIN_FITTED_COLOR_TILE = 80;
    // Room kept free under the last row of tiles.
    static constexpr qreal LIST_BOTTOM = 20;

    Q_INVOKABLE [[nodiscard]] int tilesPerRow(TileKind kind) const;
    // width / 4 − 20 for colours, width / 6 − 10 for numbers and letters; never negative. Given the
    // list's height and the number of tiles, colour tiles are made smaller where their rows would
    // not fit in it (a tablet lying down), so that every zone shows, down to
    // MIN_FITTED_COLOR_TILE; numbers and letters, many more, scroll instead.
    Q_INVOKABLE [[nodiscard]] qreal tileSide(TileKind kind, qreal listWidth, qreal listHeight = 0, int count = 0) const;
    // The list's left edge and width on a screen of that width: colours use the whole width, numbers
    // and letters the width less 40, centred.
    Q_INVOKABLE [[nodiscard]] qreal listX(TileKind kind) const;
    Q_INVOKABLE [[nodiscard]] qreal listWidth(TileKind kind, qreal screenWidth) const;
    // Tile `index` of `count` in the list: rows 10 apart, each row centred on its own, no outer
    // margin. An empty rectangle for an index outside the list.
    Q_INVOKABLE [[nodiscard]] QRectF tile(TileKind kind, int index, int count, qreal listWidth,
                                          qreal listHeight = 0) const;
    // The height of all the rows of `count` tiles (0 for none).
    Q_INVOKABLE [[nodiscard]] qreal gridHeight(TileKind kind, int count, qreal listWidth, qreal listHeight = 0) const;
    // The inner square of a tile of that side, in the tile's coordinates: inset 2, 4 when selected.
    Q_INVOKABLE [[nodiscard]] QRectF innerSquare(qreal side, bool selected) const;
    // What a tile shows of its element (a `colore`, `posto` or `sel` element): the zone's colour or
    // the dark face, and the bay's `id`, the letter upper-cased or nothing.
    Q_INVOKABLE [[nodiscard]] QColor faceColor(TileKind kind, const QVariant &element) const;
    Q_INVOKABLE [[nodiscard]] QString label(TileKind kind, const QVariant &element) const;
    // What a screen reader says of a tile, in the session language: the zone's colour by its hue
    // ("Violet", "Light blue"…), "Number 101", "Letter A".
    Q_INVOKABLE [[nodiscard]] QString spokenName(TileKind kind, const QVariant &element) const;
    // The name of a colour as a visitor calls it: by hue, or grey, black and white where it has none.
    [[nodiscard]] static QString colourName(const QColor &colour);

    // The action bar of the band shared by the four screens (its sub-header is the stock one).
    Q_INVOKABLE [[nodiscard]] qreal actionBarHeight(bool smallClass) const { return smallClass ? 40 : 80; }

    Q_INVOKABLE [[nodiscard]] ParkingPanel panel(QSizeF screen, qreal top, bool smallClass) const;
    // A record's colour (0xRRGGBB) as the colour box shows it.
    Q_INVOKABLE [[nodiscard]] QColor recordColor(const QVariant &color) const;
    // The bay code's colour on the colour box: white, as on every zone of the mall, while white
    // stands out from the colour at least 2 : 1; dark on lighter colours (white, yellow, light
    // cyan), so that the code can always be read.
    Q_INVOKABLE [[nodiscard]] QColor codeColor(const QVariant &color) const;
    static constexpr QRgb DARK_CODE = 0x2b2b2b;
};

Q_DECLARE_METATYPE(ParkingPanel)
