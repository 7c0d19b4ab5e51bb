#pragma once

#include "foundation/Singleton.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>

// The geometry of the photo gallery: the thumbnail grid under its sub-header, the photo pages, the
// spinner of a page and where a loaded photograph sits in its frame. Sizes are in stage pixels.
class GalleryRules : public QObject, public Singleton<GalleryRules>
{
    Q_OBJECT
public:
    // Space between two tiles of the grid and between two pages.
    static constexpr qreal GAP = 2;
    // The grid and the pages leave this much of the stage's width free, half on each side.
    static constexpr qreal SIDE_MARGIN = 40;
    static constexpr qreal GRID_TOP = 10;
    static constexpr qreal PAGES_TOP = 20;
    // After the grid's photos arrive it is scrolled to this offset, this much later.
    static constexpr qreal GRID_SETTLE_OFFSET = 1;
    static constexpr int SETTLE_MS = 200;

    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static int settleDelay() { return SETTLE_MS; }
    Q_INVOKABLE [[nodiscard]] static qreal gridSettleOffset() { return GRID_SETTLE_OFFSET; }
    Q_INVOKABLE [[nodiscard]] static qreal gap() { return GAP; }

    // The grid: as wide as the stage less the margins, as high as the stage less the top header,
    // the class's allowance for the sub-header and a bottom margin.
    Q_INVOKABLE [[nodiscard]] static qreal gridWidth(qreal stageWidth) { return stageWidth - SIDE_MARGIN; }
    Q_INVOKABLE [[nodiscard]] static qreal gridHeight(int sizeClass, qreal stageHeight);
    // A tile: a third of the grid less 10 wide, three quarters of that high.
    Q_INVOKABLE [[nodiscard]] static QSizeF tileSize(qreal gridWidth);
    // How many tiles fit in a row, and the width they take with their gaps (the grid centres it).
    Q_INVOKABLE [[nodiscard]] static int columns(qreal gridWidth);
    Q_INVOKABLE [[nodiscard]] static qreal rowWidth(qreal gridWidth);

    // The pages: as wide as the grid, as high as the stage less the headers and a margin.
    Q_INVOKABLE [[nodiscard]] static qreal pagesHeight(int sizeClass, qreal stageHeight, qreal subHeaderHeight);
    // One page and its frame: the list less the gap wide, so that a page and a gap fill the list.
    Q_INVOKABLE [[nodiscard]] static QSizeF pageSize(const QSizeF &pages);
    // A page's spinner, in page coordinates: centred on the stage's width, raised above the stage's
    // middle by 100 in the small class, 50 otherwise.
    Q_INVOKABLE [[nodiscard]] static QRectF pageSpinner(int sizeClass, const QSizeF &stage);
};
