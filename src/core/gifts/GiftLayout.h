#pragma once

#include <QObject>
#include <QRectF>

// Where the gift screens place their parts, from the stage's size (and the theme's scale).
class GiftLayout : public QObject
{
    Q_OBJECT
public:
    // The design size of a gift home button, kept in proportion.
    static constexpr qreal BUTTON_DESIGN_WIDTH = 298;
    static constexpr qreal BUTTON_DESIGN_HEIGHT = 202;

    using QObject::QObject;

    // A gift home button in the screen's own coordinates: a stage width over 2.3 wide, the design
    // proportion high, a stage width over 18 in from its side (the left one, or the right one when
    // right is true), its top at half the stage height less its height over 1.2.
    Q_INVOKABLE [[nodiscard]] static QRectF homeButton(qreal stageWidth, qreal stageHeight, bool right);
    // The side margin of the gift home: a stage width over 18.
    Q_INVOKABLE [[nodiscard]] static qreal homeMargin(qreal stageWidth) { return stageWidth / 18; }
    // How far a button's label sits below its centre, and its smaller line above it: a ninth of the
    // button's height, or more when the two lines (of those heights) would touch otherwise.
    Q_INVOKABLE [[nodiscard]] static qreal homeLabelOffset(qreal buttonHeight, qreal labelHeight, qreal lineHeight);

    // The height of the gift lists: the stage less the top header, the band and 120 × scale in the
    // small class or 140 × scale otherwise; never more than the room below the band (available)
    // nor less than 0.
    Q_INVOKABLE [[nodiscard]] static qreal listHeight(qreal stageHeight, qreal headerHeight, qreal bandHeight,
                                                      qreal scale, bool small, qreal available);
    // The height of a list's items: the stage less the top header, 120 and the band, within the
    // same bounds.
    Q_INVOKABLE [[nodiscard]] static qreal itemsHeight(qreal stageHeight, qreal headerHeight, qreal bandHeight,
                                                       qreal available);
};
