#include "theme/SubHeaderGeometry.h"

QSizeF SubHeaderGeometry::iconSize(SizeClass::Class c, const QSizeF &own)
{
    return c == SizeClass::Small ? QSizeF(SMALL_ICON, SMALL_ICON) : own;
}

SubHeaderGeometry SubHeaderGeometry::compute(SizeClass::Class c, const QSizeF &header, const QSizeF &title,
                                             const QSizeF &iconOwn, const QSizeF &subTitle, bool hasSubTitle)
{
    const QSizeF icon = iconSize(c, iconOwn);
    const qreal w = header.width();
    const qreal h = header.height();

    // The stock header centres its title; the group of icon, gap and title is centred as one. The
    // group is measured with the icon at the size it is shown at, so the group stays centred on
    // every redraw.
    QPointF titlePos((w - title.width()) / 2, (h - title.height()) / 2);
    const qreal group = title.width() + icon.width() + GAP;
    QPointF iconPos((w - group) / 2, (h - icon.height()) / 2);

    if (hasSubTitle) {
        iconPos.ry() -= 16;
        titlePos.ry() -= 8;
    } else {
        iconPos.ry() -= 8;
    }
    if (c == SizeClass::Small)
        titlePos.rx() -= 20;
    titlePos.rx() += 40;

    const QSizeF sub = hasSubTitle && subTitle.isValid() ? subTitle : QSizeF(0, 0);
    QPointF subPos((w - sub.width()) / 2, h - sub.height());
    if (c == SizeClass::Large) {
        iconPos.ry() -= 10;
        titlePos.ry() -= 10;
        subPos.ry() += 10;
    }

    SubHeaderGeometry g;
    g.icon = QRectF(iconPos, icon);
    g.title = QRectF(titlePos, title);
    g.subTitle = QRectF(subPos, sub);
    return g;
}
