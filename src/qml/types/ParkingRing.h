#pragma once

#include <QQuickItem>

// The saved-parking screen's ring: painted once into a picture (ParkingPainter) when the item is
// first laid out, and again only if its size or diameter changes; the scene shows the picture.
class ParkingRing : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal diameter READ diameter WRITE setDiameter NOTIFY diameterChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    // How many times the picture has been painted (tests check it stays at one).
    Q_PROPERTY(int paintCount READ paintCount NOTIFY painted)
public:
    explicit ParkingRing(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal diameter() const { return m_diameter; }
    void setDiameter(qreal diameter);
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    [[nodiscard]] int paintCount() const { return m_paintCount; }

signals:
    void diameterChanged();
    void lineWidthChanged();
    void painted();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void invalidate();

    qreal m_diameter = 0;
    qreal m_lineWidth = 3;
    bool m_stale = true;
    int m_paintCount = 0;
};
