#pragma once

#include <QColor>
#include <QMetaType>
#include <QRectF>
#include <QString>

// One marker on a plan as its view draws it: the picture and the unit it lights, in the viewport's
// coordinates at zoom 1, and its label's text and the side asked for it (PlanScene places the label
// at the screen's resolution, by the plans' label rules).
struct MapMarker
{
    Q_GADGET
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(QRectF rect MEMBER rect)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(bool labelAbove MEMBER labelAbove)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor color MEMBER color)
    // The label text's pixel size.
    Q_PROPERTY(qreal textSize MEMBER textSize)
    // The unit the marker stands for, its outline lit on the plan; empty for the escalator.
    Q_PROPERTY(QRectF unitRect MEMBER unitRect)
    // What the marker is, for the views' object names: "origin", "destination", "escalator", "here".
    Q_PROPERTY(QString role MEMBER role)
public:
    bool visible = false;
    QRectF rect;
    QString picture;     // key in MapPictures, or a resource URL for the escalator picture
    bool labelAbove = true;
    QString label;
    QColor color;
    qreal textSize = 14;
    QRectF unitRect;
    QString role;

    bool operator==(const MapMarker &) const = default;
};
Q_DECLARE_METATYPE(MapMarker)
