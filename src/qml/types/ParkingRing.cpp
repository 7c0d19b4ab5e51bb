/*
 * Shows a ring as a scene-graph texture. The setters and geometryChange() mark the picture stale
 * and request an update; updatePaintNode() then repaints it, and otherwise reuses the texture.
 */
#include "ParkingRing.h"

#include "parking/ParkingPainter.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

ParkingRing::ParkingRing(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void ParkingRing::setDiameter(qreal diameter)
{
    if (qFuzzyCompare(m_diameter, diameter))
        return;
    m_diameter = diameter;
    emit diameterChanged();
    invalidate();
}

void ParkingRing::setLineWidth(qreal width)
{
    if (qFuzzyCompare(m_lineWidth, width))
        return;
    m_lineWidth = width;
    emit lineWidthChanged();
    invalidate();
}

void ParkingRing::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}

void ParkingRing::invalidate()
{
    m_stale = true;
    update();
}

QSGNode *ParkingRing::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    // The picture is square on the shorter side, rounded: 120.6 by 90.4 gives 90.
    const int side = int(std::lround(std::min(width(), height())));
    if (side <= 0 || m_diameter <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its texture when it is replaced or the node goes.
        node->setOwnsTexture(true);
        // A new node has no texture, so it needs painting even if nothing else changed.
        m_stale = true;
    }
    if (m_stale) {
        node->setTexture(window()->createTextureFromImage(ParkingPainter::ring(side, m_diameter, m_lineWidth)));
        m_stale = false;
        ++m_paintCount;
        // This may run on the render thread; queuing delivers painted() on the item's own thread.
        QMetaObject::invokeMethod(this, &ParkingRing::painted, Qt::QueuedConnection);
    }
    node->setRect(QRectF(0, 0, side, side));
    node->setFiltering(QSGTexture::Linear);
    return node;
}
