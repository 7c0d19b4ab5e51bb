#pragma once

#include "plan/MapMarker.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSizeF>
#include <QString>

#include <optional>

// The route screen's three markers on the plan: which are shown, on which cell, the side asked for
// each label (the plan's label rules move a label that would cover something), the units they
// light, and the circle pictures, painted once per plan scale. Two markers shown together ask for
// opposite sides: the higher marker's label above, the other's below.
class RouteMarkers
{
public:
    enum class Which { Origin, Destination, Escalator };

    static constexpr QRgb ORIGIN_COLOR = 0xCC3300;
    static constexpr QRgb DESTINATION_COLOR = 0x00CC00;
    static constexpr QRgb ESCALATOR_COLOR = 0x006699;
    static inline const QString ESCALATOR_PICTURE = QStringLiteral("qrc:/qt/qml/Vendolo/graphics/icons/escalator.svg");

    void hideAll();
    void hide(Which which);
    // Shown on the code's cell; hidden when the code has none.
    void showAt(Which which, const QString &code);
    void showOn(Which which, const QPoint &tile);
    void setLabelAbove(Which which, bool above);
    // When both are shown: the higher one's label above and the other's below; on equal tops the
    // first's below.
    void placeLabels(Which first, Which second, qreal planScale);
    // The outline of the unit a marker stands for, in the viewport at zoom 1; empty for the escalator.
    [[nodiscard]] QRectF unitRect(Which which, qreal planScale) const;
    // Paints the circle pictures for a plan scale, unless they are painted at it already.
    void paint(qreal planScale);

    [[nodiscard]] QSizeF escalatorSize() const { return m_escalatorSize; }
    // The growth of labels and the escalator picture (PlanGeometry::markerScale); true when changed.
    [[nodiscard]] qreal scale() const { return m_scale; }
    bool setScale(qreal scale);
    // True when the size changed; an empty size is ignored.
    bool setEscalatorSize(const QSizeF &size);

    // The marker as the view draws it, seen only while the plan is shown.
    [[nodiscard]] MapMarker drawn(Which which, qreal planScale, bool planShown, const QString &label) const;

private:
    struct Marker
    {
        bool shown = false;
        QPoint tile;
        QRect unit; // the unit's outline, plan pixels
        bool labelAbove = true;
    };
    [[nodiscard]] Marker &marker(Which which);
    [[nodiscard]] const Marker &marker(Which which) const;
    [[nodiscard]] QRectF rect(Which which, qreal planScale) const;

    Marker m_origin;
    Marker m_destination;
    Marker m_escalator;
    QSizeF m_escalatorSize{48, 48};
    qreal m_scale = 1;
    QString m_originPicture;
    QString m_destinationPicture;
    qreal m_paintedScale = 0; // plan scale the circle pictures were painted at
};
