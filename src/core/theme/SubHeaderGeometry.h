#pragma once

#include "theme/SizeClass.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>

#include <algorithm>

// Where a screen's sub-header puts its icon, title and subtitle: the subtitle's letters just above the
// red rule at the bottom of the background, and above them the icon and the title as one group,
// centred across the header and vertically in the space left, the icon a gap away from the title and
// centred on its letters. The icon is shrunk when the space is lower than the icon, so that nothing
// is cut by the header's edge or the rule, at any size class and density.
class SubHeaderGeometry
{
    Q_GADGET
    Q_PROPERTY(qreal iconX READ iconX)
    Q_PROPERTY(qreal iconY READ iconY)
    Q_PROPERTY(qreal iconWidth READ iconWidth)
    Q_PROPERTY(qreal iconHeight READ iconHeight)
    Q_PROPERTY(qreal titleX READ titleX)
    Q_PROPERTY(qreal titleY READ titleY)
    Q_PROPERTY(qreal titleWidth READ titleWidth)
    Q_PROPERTY(qreal titleHeight READ titleHeight)
    Q_PROPERTY(qreal subTitleX READ subTitleX)
    Q_PROPERTY(qreal subTitleY READ subTitleY)
    Q_PROPERTY(qreal subTitleWidth READ subTitleWidth)
    Q_PROPERTY(qreal subTitleHeight READ subTitleHeight)
public:
    // The small class shows every icon at this size.
    static constexpr qreal SMALL_ICON = 50;
    // Space between the icon and the title in the group.
    static constexpr qreal GAP = 10;
    // The red rule takes the bottom 4 % of the background (3 of 100, and a 1-pixel light line).
    static constexpr qreal RULE_FRACTION = 0.04;
    // Space kept free at the top edge, above the rule, and between the subtitle and the group.
    static constexpr qreal MARGIN = 4;

    QRectF icon;
    QRectF title;
    QRectF subTitle;

    // Height of a sub-header in a size class: 80 small, `medium` (100 where the screen does not say
    // otherwise) in the medium class, and that times the theme's scale when large, so that a title
    // and a subtitle scaled with a large stage's texts keep the room they have on a phone.
    [[nodiscard]] static qreal height(SizeClass::Class c, qreal scale = 1, qreal medium = 100)
    {
        return c == SizeClass::Small ? 80 : (c == SizeClass::Large ? medium * std::max(qreal(1), scale) : medium);
    }
    // The icon's shown size: 50 × 50 in the small class, its own size otherwise.
    [[nodiscard]] static QSizeF iconSize(SizeClass::Class c, const QSizeF &own);
    // The top of the red rule in a header of that height.
    [[nodiscard]] static qreal ruleTop(qreal headerHeight) { return headerHeight * (1 - RULE_FRACTION); }
    // Lays out a header of the given size around a title and a subtitle of the given text sizes and
    // an icon of its own (unscaled) size; an empty subtitle counts as none. `titleInk` and `subInk`
    // are the rectangles the letters cover inside their text boxes (empty: the whole box).
    [[nodiscard]] static SubHeaderGeometry compute(SizeClass::Class c, const QSizeF &header, const QSizeF &title,
                                                   const QSizeF &iconOwn, const QSizeF &subTitle, bool hasSubTitle,
                                                   const QRectF &titleInk = {}, const QRectF &subInk = {});

    // The rectangles as QML reads them.
    [[nodiscard]] qreal iconX() const { return icon.x(); }
    [[nodiscard]] qreal iconY() const { return icon.y(); }
    [[nodiscard]] qreal iconWidth() const { return icon.width(); }
    [[nodiscard]] qreal iconHeight() const { return icon.height(); }
    [[nodiscard]] qreal titleX() const { return title.x(); }
    [[nodiscard]] qreal titleY() const { return title.y(); }
    [[nodiscard]] qreal titleWidth() const { return title.width(); }
    [[nodiscard]] qreal titleHeight() const { return title.height(); }
    [[nodiscard]] qreal subTitleX() const { return subTitle.x(); }
    [[nodiscard]] qreal subTitleY() const { return subTitle.y(); }
    [[nodiscard]] qreal subTitleWidth() const { return subTitle.width(); }
    [[nodiscard]] qreal subTitleHeight() const { return subTitle.height(); }

    bool operator==(const SubHeaderGeometry &) const = default;
};
