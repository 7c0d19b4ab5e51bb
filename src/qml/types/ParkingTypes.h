#pragma once

// QML registration of the parking screens' rules: the tile grids, the bay panel and what the tiles
// show (ParkingLayout), and the panel as a value type. ParkingRing registers itself.

#include "parking/ParkingLayout.h"

#include <QJSEngine>
#include <QQmlEngine>

struct ParkingLayoutForeign
{
    Q_GADGET
    QML_FOREIGN(ParkingLayout)
    QML_NAMED_ELEMENT(ParkingLayout)
    QML_SINGLETON
public:
    static ParkingLayout *create(QQmlEngine *, QJSEngine *) { return new ParkingLayout; }
};

struct ParkingPanelForeign
{
    Q_GADGET
    QML_FOREIGN(ParkingPanel)
    QML_VALUE_TYPE(parkingPanel)
};
