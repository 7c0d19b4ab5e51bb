#pragma once

#include <QColor>
#include <QMetaType>
#include <QRectF>
#include <QString>

// One marker of the route screen as its view draws it: the picture and its label box, in the
// viewport's coordinates at zoom 1.
struct MapMarker
{
    Q_GADGET
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(QRectF rect MEMBER rect)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QRectF labelRect MEMBER labelRect)
    Q_PROPERTY(bool labelAbove MEMBER labelAbove)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor color MEMBER color)
    // The label text's pixel size.
    Q_PROPERTY(qreal textSize MEMBER textSize)
    // The unit the marker stands for, highlighted on the plan; empty for the escalator.
    Q_PROPERTY(QRectF unitRect MEMBER unitRect)
public:
    bool visible = false;
    QRectF rect;
    QString picture;     // key in MapPictures, or a resource URL for the escalator picture
    QRectF labelRect;
    bool labelAbove = true;
    QString label;
    QColor color;
    qreal textSize = 14;
    QRectF unitRect;

    bool operator==(const MapMarker &) const = default;
};
Q_DECLARE_METATYPE(MapMarker)
