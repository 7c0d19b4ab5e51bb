#include "plan/PlanViewport.h"

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcPlanViewport, "vendolo.planviewport")

namespace {
bool usableFactor(qreal f)
{
    return std::isfinite(f) && f > 0;
}

// Zooming in and back out leaves rounding dust; at rest the scale must be exactly 1, since a pan
// moves the content only when the scale differs from 1.
qreal snappedToOne(qreal scale)
{
    return std::abs(scale - 1) < 1e-9 ? 1 : scale;
}
} // namespace

PlanViewport::PlanViewport(QObject *parent) : QObject(parent) {}

void PlanViewport::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

void PlanViewport::setFrame(const QRectF &frame)
{
    if (m_frame == frame)
        return;
    m_frame = frame;
    emit frameChanged();
}

void PlanViewport::setBound(const QRectF &bound)
{
    if (m_bound == bound)
        return;
    m_bound = bound;
    emit boundChanged();
}

void PlanViewport::setContentSize(const QSizeF &size)
{
    if (m_contentSize == size)
        return;
    m_contentSize = size;
    emit contentSizeChanged();
}

qreal PlanViewport::planScale() const
{
    return placed() ? PLAN_WIDTH / m_bound.width() : 0;
}

QRectF PlanViewport::frameFor(const QRectF &area) const
{
    QRectF frame = area;
    if (m_kind == Route)
        frame.setWidth(std::min(area.width(), ROUTE_FRAME_MAX_WIDTH));
    return frame;
}

void PlanViewport::fit(const QSizeF &imageSize, qreal centreTop, qreal centreHeight)
{
    if (imageSize.isEmpty() || m_frame.width() <= 0) {
        qCDebug(lcPlanViewport) << "nothing to fit" << imageSize << m_frame;
        setBound({});
        setTransform(0, 0, 1, 1);
        return;
    }
    const qreal width = m_frame.width();
    const qreal height = width * imageSize.height() / imageSize.width();
    setBound(QRectF(m_frame.left(), centreTop + (centreHeight - height) / 2, width, height));
    setTransform(m_bound.left(), m_bound.top(), 1, 1);
}

qreal PlanViewport::fittedWidth(const QSizeF &imageSize, const QRectF &drawn, const QRectF &area)
{
    if (imageSize.isEmpty() || drawn.isEmpty() || area.width() <= 2 * MARGIN || area.height() <= 2 * MARGIN)
        return 0;
    const qreal zoom = std::min((area.width() - 2 * MARGIN) / drawn.width(), (area.height() - 2 * MARGIN) / drawn.height());
    return imageSize.width() * zoom;
}

void PlanViewport::rest(const QSizeF &imageSize, const QRectF &area, qreal width, const QPointF &topLeft)
{
    if (width <= 0) {
        setBound({});
        setTransform(0, 0, 1, 1);
        return;
    }
    setFrame(area);
    // On whole pixels, so that the pictures are not smeared across two.
    setBound(QRectF(std::round(topLeft.x()), std::round(topLeft.y()), width,
                    imageSize.height() * (width / imageSize.width())));
    setTransform(m_bound.left(), m_bound.top(), 1, 1);
}

void PlanViewport::fitDrawn(const QSizeF &imageSize, const QRectF &drawn, const QRectF &area)
{
    const qreal width = fittedWidth(imageSize, drawn, area);
    const qreal k = width > 0 ? width / imageSize.width() : 0;
    rest(imageSize, area, width, area.center() - drawn.center() * k);
}

qreal PlanViewport::widthFilling(const QSizeF &imageSize, const QRectF &drawn, const QRectF &area, const QRectF &focus)
{
    if (imageSize.isEmpty() || drawn.isEmpty() || area.width() <= 2 * MARGIN || area.height() <= 2 * MARGIN)
        return 0;
    const qreal high = area.height() - 2 * MARGIN;
    qreal zoom = std::min((area.width() - 2 * MARGIN) / drawn.width(), MAX_OVERFLOW * high / drawn.height());
    if (!focus.isEmpty())
        zoom = std::min(zoom, high / focus.height());
    return imageSize.width() * std::max(zoom, fittedWidth(imageSize, drawn, area) / imageSize.width());
}

void PlanViewport::fitWidth(const QSizeF &imageSize, const QRectF &drawn, const QRectF &area, const QRectF &focus)
{
    const qreal width = widthFilling(imageSize, drawn, area, focus);
    const qreal k = width > 0 ? width / imageSize.width() : 0;
    const qreal left = area.center().x() - drawn.center().x() * k;
    qreal top = area.center().y() - drawn.center().y() * k;
    const qreal drawnTop = drawn.top() * k;
    const qreal drawnHeight = drawn.height() * k;
    if (drawnHeight > area.height() - 2 * MARGIN && !focus.isEmpty()) {
        // Taller than the panel: the part around the focus, the building still covering the panel.
        const qreal highest = area.top() + MARGIN - drawnTop;
        const qreal lowest = area.bottom() - MARGIN - (drawnTop + drawnHeight);
        top = std::clamp(area.center().y() - focus.center().y() * k, lowest, highest);
    }
    rest(imageSize, area, width, {left, top});
}

void PlanViewport::setPinching(bool pinching)
{
    if (m_pinching == pinching)
        return;
    m_pinching = pinching;
    emit pinchingChanged();
}

void PlanViewport::zoom(Phase phase, qreal factorX, qreal factorY, const QPointF &centre)
{
    // The end of a pinch ends it whatever else it does; an unplaced plan is never pinched.
    if (phase == End || !placed())
        setPinching(false);
    else if (phase == Begin)
        setPinching(true);
    if (!placed() || !usableFactor(factorX) || !usableFactor(factorY))
        return;
    // On a floor plan the lifting of the fingers leaves the scale as the last move made it.
    if (phase == End && m_kind == Floor)
        return;
    if (m_scaleX >= 1 || m_scaleY >= 1) {
        m_x = centre.x() - (centre.x() - m_x) * factorX;
        m_y = centre.y() - (centre.y() - m_y) * factorY;
        m_scaleX = snappedToOne(m_scaleX * factorX);
        m_scaleY = snappedToOne(m_scaleY * factorY);
    } else {
        m_scaleX = 1;
        m_scaleY = 1;
        m_x = 0;
        m_y = m_kind == Route ? 0 : m_frame.top();
    }
    clamp();
    emit transformChanged();
}

void PlanViewport::wheelZoom(qreal factor, const QPointF &cursor)
{
    if (!usableFactor(factor))
        return;
    // A wheel has no end of gesture to recover on, so zooming out stops at the resting scale.
    const qreal smallest = std::min(m_scaleX, m_scaleY);
    if (smallest >= 1)
        factor = std::max(factor, 1 / smallest);
    zoom(Update, factor, factor, cursor);
}

void PlanViewport::pan(qreal dx, qreal dy)
{
    if (!placed() || !zoomed() || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    m_x += dx;
    m_y += dy;
    clamp();
    emit transformChanged();
}

void PlanViewport::reset()
{
    setPinching(false);
    if (!placed())
        return;
    setTransform(m_bound.left(), m_bound.top(), 1, 1);
}

QPointF PlanViewport::mapToContent(const QPointF &point) const
{
    return {(point.x() - m_x) / m_scaleX, (point.y() - m_y) / m_scaleY};
}

QPointF PlanViewport::mapFromContent(const QPointF &point) const
{
    return {m_x + point.x() * m_scaleX, m_y + point.y() * m_scaleY};
}

QSizeF PlanViewport::extent() const
{
    const QSizeF base = m_contentSize.isEmpty() ? m_bound.size() : m_contentSize;
    return {base.width() * m_scaleX, base.height() * m_scaleY};
}

// The rules run in this order and a later one wins: when the content is smaller than `bound` (a
// floor plan left below scale 1), its right and bottom edges end on `bound`'s.
void PlanViewport::clamp()
{
    const QSizeF size = extent();
    if (m_x > m_bound.left())
        m_x = m_bound.left();
    if (m_x < m_bound.right() - size.width())
        m_x = m_bound.right() - size.width();
    if (m_y > m_bound.top())
        m_y = m_bound.top();
    if (m_y < m_bound.bottom() - size.height())
        m_y = m_bound.bottom() - size.height();
}

void PlanViewport::setTransform(qreal x, qreal y, qreal scaleX, qreal scaleY)
{
    if (m_x == x && m_y == y && m_scaleX == scaleX && m_scaleY == scaleY)
        return;
    m_x = x;
    m_y = y;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    emit transformChanged();
}
