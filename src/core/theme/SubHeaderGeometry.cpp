/*
 * Lays a sub-header out from the bottom up: the subtitle fixes how much height is left, and the
 * icon and title are then centred in it as one row. Nothing is stored between calls, so equal
 * inputs give equal rectangles.
 */
#include "theme/SubHeaderGeometry.h"
#include <algorithm>

QSizeF SubHeaderGeometry::iconSize(SizeClass::Class c, const QSizeF &own)
{
    return c == SizeClass::Small ? QSizeF(SMALL_ICON, SMALL_ICON) : own;
}

SubHeaderGeometry SubHeaderGeometry::compute(SizeClass::Class c, const QSizeF &header, const QSizeF &title,
                                             const QSizeF &iconOwn, const QSizeF &subTitle, bool hasSubTitle,
                                             const QRectF &titleInk, const QRectF &subInk)
{
    const qreal w = header.width();
    const qreal bottom = ruleTop(header.height()) - MARGIN;

    // The subtitle's letters end just above the rule; the group takes the space above them.
    const QSizeF sub = hasSubTitle && subTitle.isValid() ? subTitle : QSizeF(0, 0);
    const QRectF subLetters = subInk.isEmpty() ? QRectF(QPointF(0, 0), sub) : subInk;
    // Aligns the letters, not their box: in a header 100 high the rule starts at 96 and bottom is
    // 92, so letters ending at 30 in the box put it at y 62.
    QPointF subPos((w - sub.width()) / 2, bottom - subLetters.bottom());
    const qreal groupBottom = sub.isEmpty() ? bottom : subPos.y() + subLetters.top() - MARGIN;
    const qreal groupMiddle = (MARGIN + groupBottom) / 2;

    // The icon at its shown size, no taller than the group's space.
    QSizeF icon = iconSize(c, iconOwn);
    const qreal room = std::max<qreal>(0, groupBottom - MARGIN);
    // Width shrinks by the same factor to keep the proportions, and the second test keeps a zero
    // height out of the division.
    if (icon.height() > room && icon.height() > 0)
        icon = QSizeF(icon.width() * room / icon.height(), room);

    const QRectF letters = titleInk.isEmpty() ? QRectF(QPointF(0, 0), title) : titleInk;
    const qreal group = icon.width() + GAP + title.width();
    const QPointF iconPos((w - group) / 2, groupMiddle - icon.height() / 2);
    const QPointF titlePos(iconPos.x() + icon.width() + GAP, groupMiddle - letters.center().y());

    SubHeaderGeometry g;
    g.icon = QRectF(iconPos, icon);
    g.title = QRectF(titlePos, title);
    g.subTitle = QRectF(subPos, sub);
    return g;
}
