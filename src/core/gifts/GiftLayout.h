#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>

#include <algorithm>

// The gift home's parts, in the screen's own coordinates: the picture, the headline's band and the
// two buttons, one under the other so that none meets another.
struct GiftHomePlaces
{
    Q_GADGET
    Q_PROPERTY(QRectF picture MEMBER picture)
    Q_PROPERTY(QRectF headline MEMBER headline)
    Q_PROPERTY(QRectF leftButton MEMBER leftButton)
    Q_PROPERTY(QRectF rightButton MEMBER rightButton)
public:
    QRectF picture;
    QRectF headline;
    QRectF leftButton;
    QRectF rightButton;
    bool operator==(const GiftHomePlaces &) const = default;
};

// Where the gift screens place their parts, from the stage's size (and the theme's scale).
class GiftLayout : public QObject
{
    Q_OBJECT
public:
    // The design size of a gift home button, kept in proportion.
    static constexpr qreal BUTTON_DESIGN_WIDTH = 298;
    static constexpr qreal BUTTON_DESIGN_HEIGHT = 202;

    using QObject::QObject;

    // The most of the page under the sub-header that the gift picture takes.
    static constexpr qreal PICTURE_SHARE = 0.4;

    // The gift home on a screen of that size, its page starting at pageTop: the picture across the
    // top (the screen's width in its own proportions, lower and centred where that would take more
    // than PICTURE_SHARE of the page), then, centred in the rest of the page, the headline's band
    // (headlineHeight high, the width less two margins) and a margin below it the two buttons side
    // by side, a screen width over 2.3 wide in the design proportion, a margin from the sides, or
    // smaller and centred a margin apart where the rest of the page is lower than they need.
    Q_INVOKABLE [[nodiscard]] static GiftHomePlaces home(const QSizeF &screen, qreal pageTop, const QSizeF &picture,
                                                         qreal headlineHeight);
    // The side margin of the gift home: the screen's shorter side over 18.
    Q_INVOKABLE [[nodiscard]] static qreal homeMargin(const QSizeF &screen)
    {
        return std::min(screen.width(), screen.height()) / 18;
    }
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
