#include "gifts/GiftLayout.h"

#include <algorithm>

namespace {

qreal within(qreal height, qreal available)
{
    return std::clamp(height, qreal(0), std::max(qreal(0), available));
}

} // namespace

QRectF GiftLayout::homeButton(qreal stageWidth, qreal stageHeight, bool right)
{
    const qreal width = stageWidth / 2.3;
    const qreal height = width * BUTTON_DESIGN_HEIGHT / BUTTON_DESIGN_WIDTH;
    const qreal margin = homeMargin(stageWidth);
    const qreal x = right ? stageWidth - margin - width : margin;
    return {x, stageHeight / 2 - height / 1.2, width, height};
}

qreal GiftLayout::homeLabelOffset(qreal buttonHeight, qreal labelHeight, qreal lineHeight)
{
    return std::max(buttonHeight / 9, (labelHeight + lineHeight) / 4);
}

qreal GiftLayout::listHeight(qreal stageHeight, qreal headerHeight, qreal bandHeight, qreal scale, bool small,
                             qreal available)
{
    return within(stageHeight - bandHeight - headerHeight - (small ? 120 : 140) * scale, available);
}

qreal GiftLayout::itemsHeight(qreal stageHeight, qreal headerHeight, qreal bandHeight, qreal available)
{
    return within(stageHeight - headerHeight - 120 - bandHeight, available);
}
