#include "gifts/GiftLayout.h"

#include <algorithm>

namespace {

qreal within(qreal height, qreal available)
{
    return std::clamp(height, qreal(0), std::max(qreal(0), available));
}

} // namespace

GiftHomePlaces GiftLayout::home(const QSizeF &screen, qreal pageTop, const QSizeF &picture, qreal headlineHeight)
{
    GiftHomePlaces p;
    const qreal w = screen.width();
    const qreal page = std::max<qreal>(0, screen.height() - pageTop);
    const qreal m = homeMargin(screen);
    if (w <= 0 || page <= 0)
        return p;
    // The picture: as wide as the screen, unless that makes it too high.
    if (picture.width() > 0 && picture.height() > 0) {
        const qreal h = std::min(w * picture.height() / picture.width(), page * PICTURE_SHARE);
        const qreal pw = h * picture.width() / picture.height();
        p.picture = QRectF((w - pw) / 2, pageTop, pw, h);
    }
    const qreal restTop = pageTop + p.picture.height();
    const qreal rest = screen.height() - restTop;
    // The buttons: their design width, lower where the rest of the page cannot hold them with the
    // headline and a margin above, between and below.
    const qreal ratio = BUTTON_DESIGN_HEIGHT / BUTTON_DESIGN_WIDTH;
    qreal bw = w / 2.3;
    const qreal roomHigh = rest - headlineHeight - 3 * m;
    if (bw * ratio > roomHigh)
        bw = std::max<qreal>(0, roomHigh / ratio);
    const qreal bh = bw * ratio;
    // A margin apart, or as far as buttons of the full width leave between them at the margins.
    const qreal gap = std::max<qreal>(0, std::min(m, w - 2 * m - 2 * bw));
    const qreal block = headlineHeight + m + bh;
    const qreal top = restTop + std::max<qreal>(m, (rest - block) / 2);
    p.headline = QRectF(m, top, std::max<qreal>(0, w - 2 * m), headlineHeight);
    const qreal by = top + headlineHeight + m;
    p.leftButton = QRectF(w / 2 - gap / 2 - bw, by, bw, bh);
    p.rightButton = QRectF(w / 2 + gap / 2, by, bw, bh);
    return p;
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
