/*
 * Scales a picture by one factor for both sides and centres it; an empty size gives a null
 * rectangle and avoids dividing by zero.
 */
#include "shell/PictureFit.h"

#include <algorithm>

QRectF PictureFit::fit(const QSizeF &picture, const QSizeF &frame)
{
    if (picture.isEmpty() || frame.isEmpty())
        return {};
    // The smaller ratio wins: 200 × 100 in a 100 × 100 frame gives 0.5, so 100 × 50 at y 25.
    const qreal factor = std::min(frame.width() / picture.width(), frame.height() / picture.height());
    const QSizeF s = picture * factor;
    return {(frame.width() - s.width()) / 2, (frame.height() - s.height()) / 2, s.width(), s.height()};
}

QRectF PictureFit::toWidthCentred(const QSizeF &picture, const QSizeF &stage)
{
    if (picture.isEmpty() || stage.isEmpty())
        return {};
    // Height is not limited: 100 × 200 on a 200 × 300 stage becomes 200 × 400 at y -50.
    const QSizeF s = picture * (stage.width() / picture.width());
    return {0, (stage.height() - s.height()) / 2, s.width(), s.height()};
}
