#pragma once

#include "site/MapManager.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

Q_DECLARE_LOGGING_CATEGORY(lcPlanViewport)

// The zoom and pan arithmetic of a floor plan: where the plan's container sits and how much it is
// scaled, driven by pinch, pan and wheel events and kept inside the plan's resting rectangle.
//
// Coordinates: `frame`, `bound`, `x`, `y` and every event position are in the coordinates of the item
// that holds the plan (PlanView.qml fills the screen, so they are screen coordinates). The content
// (plan image, markers, labels, route line, tap targets) is laid out at zoom 1 from (0, 0); it is
// drawn at (`x`, `y`) scaled by (`scaleX`, `scaleY`) about its top-left corner.
//
// Use:
//   1. When the plan image has loaded: `frame = frameFor(area)` (the area the plan may use), then
//      after the settle delay `fit(imageSize, centreTop, centreHeight)`, which sets `bound` and puts
//      the content at rest (scale 1 at `bound`'s top-left corner).
//   2. Feed the gestures: `zoom(phase, fx, fy, centre)` for each pinch event, `pan(dx, dy)` for each
//      one-finger move, `wheelZoom(factor, cursor)` for a wheel step. PlanView.qml does this.
//   3. `reset()` when the screen asks to go back to rest.
//
// The two kinds of screen differ only where `kind` says:
//   Route: `frame` at most 1000 wide; the end of a pinch is handled like its other events, so a
//          pinch below scale 1 ends at scale 1; recovery puts the content at (0, 0); settle 500 ms.
//   Floor: `frame` as wide as the area; the end of a pinch changes nothing, so the plan may stay
//          smaller until the next zoom event; recovery puts it at (0, frame top); settle 200 ms.
class PlanViewport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QRectF frame READ frame WRITE setFrame NOTIFY frameChanged)
    Q_PROPERTY(QRectF bound READ bound WRITE setBound NOTIFY boundChanged)
    // The content's extent at zoom 1, markers and labels included; empty means `bound`'s size.
    Q_PROPERTY(QSizeF contentSize READ contentSize WRITE setContentSize NOTIFY contentSizeChanged)
    Q_PROPERTY(qreal x READ x NOTIFY transformChanged)
    Q_PROPERTY(qreal y READ y NOTIFY transformChanged)
    Q_PROPERTY(qreal scaleX READ scaleX NOTIFY transformChanged)
    Q_PROPERTY(qreal scaleY READ scaleY NOTIFY transformChanged)
    // True when either scale differs from 1: only then does a one-finger pan move the content.
    Q_PROPERTY(bool zoomed READ zoomed NOTIFY transformChanged)
    // Between a pinch's beginning and its end (or a reset): the view may draw the content coarser
    // while the fingers move, as every move rescales all of it.
    Q_PROPERTY(bool pinching READ pinching NOTIFY pinchingChanged)
    // False until `bound` holds a plan; every gesture is ignored until then.
    Q_PROPERTY(bool placed READ placed NOTIFY boundChanged)
    // Plan pixels per viewport pixel at zoom 1: 1000 ÷ the width the plan is shown at (0 unplaced).
    Q_PROPERTY(qreal planScale READ planScale NOTIFY boundChanged)
    // The one-shot delay between a plan image having loaded and `fit()`, in milliseconds.
    Q_PROPERTY(int settleDelay READ settleDelay NOTIFY kindChanged)
    // Space kept free around a plan's drawn part by fitDrawn.
    Q_PROPERTY(qreal margin READ margin CONSTANT)

public:
    enum Kind { Route, Floor };
    Q_ENUM(Kind)
    enum Phase { Begin, Update, End };
    Q_ENUM(Phase)

    // Plans are drawn 1000 plan pixels wide; plan pixels are the unit of every location.
    static constexpr qreal PLAN_WIDTH = MapManager::PLAN_WIDTH;
    static constexpr qreal ROUTE_FRAME_MAX_WIDTH = 1000;

    explicit PlanViewport(QObject *parent = nullptr);

    [[nodiscard]] Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    [[nodiscard]] QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);
    [[nodiscard]] QRectF bound() const { return m_bound; }
    void setBound(const QRectF &bound);
    [[nodiscard]] QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF &size);

    [[nodiscard]] qreal x() const { return m_x; }
    [[nodiscard]] qreal y() const { return m_y; }
    [[nodiscard]] qreal scaleX() const { return m_scaleX; }
    [[nodiscard]] qreal scaleY() const { return m_scaleY; }
    [[nodiscard]] bool zoomed() const { return m_scaleX != 1 || m_scaleY != 1; }
    [[nodiscard]] bool pinching() const { return m_pinching; }
    [[nodiscard]] bool placed() const { return !m_bound.isEmpty(); }
    [[nodiscard]] qreal planScale() const;
    [[nodiscard]] int settleDelay() const { return m_kind == Route ? 500 : 200; }

    // The frame for a screen area: the area itself, at most 1000 wide on the route screen.
    [[nodiscard]] Q_INVOKABLE QRectF frameFor(const QRectF &area) const;
    // Shows a plan image at the frame's width: `bound` becomes the plan's rectangle at the frame's
    // left edge, centred vertically on the band from `centreTop` of height `centreHeight`, and the
    // content goes to rest. A degenerate image or frame leaves the viewport unplaced.
    Q_INVOKABLE void fit(const QSizeF &imageSize, qreal centreTop, qreal centreHeight);
    // The width to show a plan image at so that its drawn part (plan pixels) is as large as `area`
    // allows, less MARGIN on every side; 0 for a degenerate image.
    [[nodiscard]] Q_INVOKABLE static qreal fittedWidth(const QSizeF &imageSize, const QRectF &drawn, const QRectF &area);
    // Shows the image at fittedWidth with its drawn part centred in `area`, which becomes the frame;
    // `bound` is the whole image's rectangle (it may reach past the area, where only the surround
    // is), and the content goes to rest.
    Q_INVOKABLE void fitDrawn(const QSizeF &imageSize, const QRectF &drawn, const QRectF &area);
    // The width to show a plan image at so that its drawn part fills `area`'s width less MARGIN on
    // either side, as long as that leaves it at most MAX_OVERFLOW times as tall as the area and
    // `focus` (plan pixels, the part the screen is about; empty: none) whole inside it; never
    // smaller than fittedWidth.
    [[nodiscard]] Q_INVOKABLE static qreal widthFilling(const QSizeF &imageSize, const QRectF &drawn, const QRectF &area,
                                                        const QRectF &focus = {});
    // Shows the image at widthFilling, its drawn part centred across `area`, which becomes the
    // frame; centred down it too when it fits, else with `focus` (plan pixels, the part the screen
    // is about) as near the area's middle as the building, still covering the area, allows.
    Q_INVOKABLE void fitWidth(const QSizeF &imageSize, const QRectF &drawn, const QRectF &area, const QRectF &focus);
    static constexpr qreal MAX_OVERFLOW = 1.5;
    static constexpr qreal MARGIN = 8;
    [[nodiscard]] static qreal margin() { return MARGIN; }

    // One event of a two-finger pinch: `factorX`/`factorY` are the change since the previous event,
    // `centre` the pinch centre, which stays put on the screen while the content scales about it.
    Q_INVOKABLE void zoom(Phase phase, qreal factorX, qreal factorY, const QPointF &centre);
    // One wheel step about the cursor: zooms like a pinch event, but never below scale 1.
    Q_INVOKABLE void wheelZoom(qreal factor, const QPointF &cursor);
    // One-finger movement since the previous event; does nothing at scale 1.
    Q_INVOKABLE void pan(qreal dx, qreal dy);
    // Scale 1 with the content at `bound`'s top-left corner; nothing before a plan is placed.
    Q_INVOKABLE void reset();

    // Between the holder's coordinates and the content's zoom-1 coordinates.
    [[nodiscard]] Q_INVOKABLE QPointF mapToContent(const QPointF &point) const;
    [[nodiscard]] Q_INVOKABLE QPointF mapFromContent(const QPointF &point) const;

signals:
    void kindChanged();
    void frameChanged();
    void boundChanged();
    void contentSizeChanged();
    void transformChanged();
    void pinchingChanged();

private:
    // Rests the plan `width` wide with its top left at topLeft in area, or unplaced for a width of 0.
    void rest(const QSizeF &imageSize, const QRectF &area, qreal width, const QPointF &topLeft);
    [[nodiscard]] QSizeF extent() const;
    void clamp();
    void setTransform(qreal x, qreal y, qreal scaleX, qreal scaleY);
    void setPinching(bool pinching);

    Kind m_kind = Route;
    QRectF m_frame;
    QRectF m_bound;
    QSizeF m_contentSize;
    qreal m_x = 0;
    qreal m_y = 0;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    bool m_pinching = false;
};
