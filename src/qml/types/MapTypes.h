#pragma once

// QML registration of the map services: the one MapManager instance as the singleton "MapManager".

#include "site/MapManager.h"

#include <QJSEngine>
#include <QQmlEngine>

struct MapManagerForeign
{
    Q_GADGET
    QML_FOREIGN(MapManager)
    QML_NAMED_ELEMENT(MapManager)
    QML_SINGLETON
public:
    static MapManager *create(QQmlEngine *, QJSEngine *)
    {
        MapManager *manager = MapManager::instance();
        QJSEngine::setObjectOwnership(manager, QJSEngine::CppOwnership);
        return manager;
    }
};
