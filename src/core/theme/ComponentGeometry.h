#pragma once

#include "foundation/Singleton.h"

#include "theme/AlertGeometry.h"
#include "theme/SubHeaderGeometry.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>

// The geometry rules of the shared components, for their QML views.
class ComponentGeometry : public QObject, public Singleton<ComponentGeometry>
{
    Q_OBJECT
public:
    // The loading spinner is shown at this size, this far above the stage's centre.
    static constexpr qreal SPINNER_SIDE = 100;
    static constexpr qreal SPINNER_RAISE = 50;
    // The least room between a feed spinner and the controls above the screen's free area.
    static constexpr qreal SPINNER_GAP = 10;

    // The widest column of text or list rows a large stage lying down shows, at the theme's scale 1.
    static constexpr qreal READABLE_WIDTH = 1000;

    using QObject::QObject;

    // The width of a screen's column of text or rows: the stage's width, but on a large stage lying
    // down (a tablet or a kiosk on its side) no more than READABLE_WIDTH times the theme's scale,
    // a column the screen centres, so that lines stay readable and rows within an eye's reach.
    Q_INVOKABLE [[nodiscard]] static qreal readableWidth(qreal stageWidth, qreal stageHeight, qreal scale);

    // The height of each of `count` rows that share `room`: their own height, but on a large stage
    // a short list's rows grow into the room, up to twice their own, so that a tablet's page is
    // used rather than a phone's list left at its top.
    Q_INVOKABLE [[nodiscard]] static qreal sharedRowHeight(qreal own, int sizeClass, qreal room, int count);

    Q_INVOKABLE [[nodiscard]] static qreal subHeaderHeight(int sizeClass, qreal scale = 1, qreal medium = 100);
    Q_INVOKABLE [[nodiscard]] static QSizeF subHeaderIconSize(int sizeClass, const QSizeF &own);
    Q_INVOKABLE [[nodiscard]] static SubHeaderGeometry subHeader(int sizeClass, const QSizeF &header,
                                                                 const QSizeF &title, const QSizeF &iconOwn,
                                                                 const QSizeF &subTitle, bool hasSubTitle,
                                                                 const QRectF &titleInk = {},
                                                                 const QRectF &subInk = {});
    Q_INVOKABLE [[nodiscard]] static AlertGeometry alert(qreal okButtonHeight);
    // The spinner's rectangle on a stage: centred horizontally, its centre `raise` above the middle.
    [[nodiscard]] static QRectF spinner(const QSizeF &stage, qreal raise = SPINNER_RAISE);
    Q_INVOKABLE [[nodiscard]] static qreal spinnerX(qreal stageWidth) { return spinner({stageWidth, 0}).x(); }
    Q_INVOKABLE [[nodiscard]] static qreal spinnerY(qreal stageHeight, qreal raise)
    {
        return spinner({0, stageHeight}, raise).y();
    }
    // The spinner of a screen that waits for a feed, in the screen's coordinates (the screen starts
    // headerHeight down the stage): at its place on the stage, but never above the screen's free
    // area (contentTop, below its sub-header, search field or button), whose controls it would
    // cover on a short stage; then as high in that area as the screen lets it.
    Q_INVOKABLE [[nodiscard]] static qreal feedSpinnerY(qreal stageHeight, qreal headerHeight,
                                                        qreal contentTop, qreal raise = SPINNER_RAISE);
};
