/*
 * Computes the gallery's sizes from the stage and the size class, keeping no state. tileSize()
 * feeds columns(), and both feed rowWidth(), so a changed tile moves the whole grid.
 */
#include "gallery/GalleryRules.h"

#include "theme/ComponentGeometry.h"
#include "theme/SizeClass.h"

#include <algorithm>
#include <cmath>

qreal GalleryRules::gridHeight(int sizeClass, qreal stageHeight)
{
    // The pages' height under the grid's own sub-header allowance.
    return pagesHeight(sizeClass, stageHeight, SizeClass::Class(sizeClass) == SizeClass::Small ? 80 : 130);
}

QSizeF GalleryRules::tileSize(qreal gridWidth)
{
    const qreal width = std::max<qreal>(0, gridWidth / 3 - 10);
    return {width, width * 3 / 4};
}

int GalleryRules::columns(qreal gridWidth)
{
    const qreal tile = tileSize(gridWidth).width();
    // Without this a grid of 30 or less would count gaps alone: (30 + 2) / 2 gives 16 columns of
    // no width.
    if (tile <= 0)
        return 1;
    // A row of n tiles has n - 1 gaps, hence the added GAP. Width 300: tiles of 90, 302 / 92 gives
    // 3, and the row takes 274.
    return std::max(1, int(std::floor((gridWidth + GAP) / (tile + GAP))));
}

qreal GalleryRules::rowWidth(qreal gridWidth)
{
    const int n = columns(gridWidth);
    return n * tileSize(gridWidth).width() + (n - 1) * GAP;
}

qreal GalleryRules::pagesHeight(int sizeClass, qreal stageHeight, qreal subHeaderHeight)
{
    return std::max<qreal>(0, stageHeight - SizeClass::headerHeight(SizeClass::Class(sizeClass)) - subHeaderHeight - 20);
}

QSizeF GalleryRules::pageSize(const QSizeF &pages)
{
    return {std::max<qreal>(0, pages.width() - GAP), std::max<qreal>(0, pages.height() - 20)};
}

QRectF GalleryRules::pageSpinner(int sizeClass, const QSizeF &stage)
{
    const qreal raise = sizeClass == SizeClass::Small ? 100 : 50;
    return ComponentGeometry::spinner(stage, raise);
}
