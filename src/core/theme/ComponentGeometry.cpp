/*
 * Answers the QML views' layout questions as stateless functions of the sizes passed in.
 * Sub-header and alert calls are forwarded to their own geometry types, while spinner positions,
 * row heights and column widths are worked out here.
 */
#include "theme/ComponentGeometry.h"

#include <algorithm>

namespace {
// QML passes a plain int; clamping it to Small..Large keeps the cast on a valid class.
SizeClass::Class toClass(int sizeClass)
{
    return static_cast<SizeClass::Class>(std::clamp(sizeClass, int(SizeClass::Small), int(SizeClass::Large)));
}
} // namespace

qreal ComponentGeometry::subHeaderHeight(int sizeClass, qreal scale, qreal medium)
{
    return SubHeaderGeometry::height(toClass(sizeClass), scale, medium);
}

QSizeF ComponentGeometry::subHeaderIconSize(int sizeClass, const QSizeF &own)
{
    return SubHeaderGeometry::iconSize(toClass(sizeClass), own);
}

SubHeaderGeometry ComponentGeometry::subHeader(int sizeClass, const QSizeF &header, const QSizeF &title,
                                               const QSizeF &iconOwn, const QSizeF &subTitle, bool hasSubTitle,
                                               const QRectF &titleInk, const QRectF &subInk)
{
    return SubHeaderGeometry::compute(toClass(sizeClass), header, title, iconOwn, subTitle, hasSubTitle, titleInk,
                                      subInk);
}

AlertGeometry ComponentGeometry::alert(qreal okButtonHeight)
{
    return AlertGeometry::compute(okButtonHeight);
}

qreal ComponentGeometry::feedSpinnerY(qreal stageHeight, qreal headerHeight, qreal contentTop, qreal raise)
{
    // Stage coordinates become screen coordinates by taking off the header. Stage 320, raise 50,
    // header 60: 60 - 60 = 0, so with contentTop 80 the spinner moves down to 90.
    const qreal onStage = spinnerY(stageHeight, raise) - headerHeight;
    const qreal inArea = contentTop + SPINNER_GAP;
    if (onStage >= inArea)
        return onStage;
    const qreal lowest = stageHeight - headerHeight - SPINNER_SIDE;
    // The spinner's bottom is kept on the stage where possible, but contentTop wins: at stage 230
    // in that example lowest is 70, and the result is 80.
    return std::max(contentTop, std::min(inArea, lowest));
}

QRectF ComponentGeometry::spinner(const QSizeF &stage, qreal raise)
{
    return {(stage.width() - SPINNER_SIDE) / 2, (stage.height() - SPINNER_SIDE) / 2 - raise, SPINNER_SIDE,
            SPINNER_SIDE};
}

qreal ComponentGeometry::sharedRowHeight(qreal own, int sizeClass, qreal room, int count)
{
    if (sizeClass != SizeClass::Large || count <= 0 || room <= 0)
        return own;
    // With own 80 and room 600, 3 rows get 160 (200 capped at twice 80), and 10 rows keep 80
    // rather than shrink to 60.
    return std::max(own, std::min(room / count, 2 * own));
}

qreal ComponentGeometry::readableWidth(qreal stageWidth, qreal stageHeight, qreal scale)
{
    if (SizeClass::of(stageWidth) != SizeClass::Large || stageWidth <= stageHeight)
        return stageWidth;
    // A scale below 1 doesn't narrow the column: 0.8 still allows 1000, while 1.2 allows 1200.
    return std::min(stageWidth, READABLE_WIDTH * std::max(qreal(1), scale));
}
