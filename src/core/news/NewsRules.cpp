/*
 * Gives the measures of a news row, with the widest layout for any size class other than Small or
 * Medium.
 */
#include "news/NewsRules.h"

#include "theme/ComponentGeometry.h"
#include "theme/SizeClass.h"

#include <algorithm>

qreal NewsRules::titleLeft(int sizeClass)
{
    switch (sizeClass) {
    case SizeClass::Small:
        return 80;
    case SizeClass::Medium:
        return 150;
    default:
        return 200;
    }
}

qreal NewsRules::titleWidth(int sizeClass, qreal rowWidth)
{
    switch (sizeClass) {
    case SizeClass::Small:
        // The 150 covers the left edge of 80 plus 70 kept free on the right: a 480 wide row gives
        // 330.
        return rowWidth - 150;
    case SizeClass::Medium:
        return rowWidth - 200;
    default:
        return rowWidth - 400;
    }
}

qreal NewsRules::rowHeight(qreal titleHeight, int sizeClass, qreal listHeight, int count)
{
    return ComponentGeometry::sharedRowHeight(titleHeight + ROW_EXTRA_HEIGHT, sizeClass, listHeight, count);
}
