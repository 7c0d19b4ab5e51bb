#pragma once

// QML registration of the map screens' rules: the route screen and floor plan controllers, the
// marker value type, and MapImages, which installs the picture provider on first use.

#include "MapImageProvider.h"
#include "plan/FloorPlanController.h"
#include "plan/MapMarker.h"
#include "plan/PlanScene.h"
#include "plan/PlanTargetModel.h"
#include "routing/PathFinderController.h"

#include <QJSEngine>
#include <QQmlEngine>

struct PathFinderControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PathFinderController)
    QML_NAMED_ELEMENT(PathFinderController)
};

struct FloorPlanControllerForeign
{
    Q_GADGET
    QML_FOREIGN(FloorPlanController)
    QML_NAMED_ELEMENT(FloorPlanController)
};

struct PlanTargetModelForeign
{
    Q_GADGET
    QML_FOREIGN(PlanTargetModel)
    QML_NAMED_ELEMENT(PlanTargetModel)
    QML_UNCREATABLE("A floor plan controller's targets")
};

struct PlanSceneForeign
{
    Q_GADGET
    QML_FOREIGN(PlanScene)
    QML_NAMED_ELEMENT(PlanScene)
    QML_UNCREATABLE("A plan screen controller's scene")
};

struct MapMarkerForeign
{
    Q_GADGET
    QML_FOREIGN(MapMarker)
    QML_VALUE_TYPE(mapMarker)
};

// Turns a picture key of MapPictures into an image source served by MapImageProvider.
class MapImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // Puts the picture provider on an engine once; the app and the test runner call it at start.
    static void install(QQmlEngine *engine)
    {
        if (!engine->imageProvider(MapImageProvider::NAME))
            engine->addImageProvider(MapImageProvider::NAME, new MapImageProvider);
    }
    static MapImages *create(QQmlEngine *engine, QJSEngine *)
    {
        install(engine);
        return new MapImages;
    }
    // "" for an empty key, so that an Image shows nothing rather than asking for a missing picture.
    Q_INVOKABLE QString url(const QString &key) const
    {
        return key.isEmpty() ? QString() : QStringLiteral("image://") + MapImageProvider::NAME + QLatin1Char('/') + key;
    }
};
