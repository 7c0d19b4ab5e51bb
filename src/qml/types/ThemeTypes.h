/*
 * Makes the theme's C++ classes known to QML through wrapper structs that name them with
 * QML_FOREIGN. Four are singletons: when QML first needs one, create() fetches the class's
 * instance() and passes it through themeOwned(). The other four are value types, which have no
 * shared object to hand over.
 */
#pragma once

// QML registration of the theme, the textures and the shared components' geometry. Each singleton's
// create() hands QML the one existing instance.

#include "theme/AlertGeometry.h"
#include "theme/ComponentGeometry.h"
#include "theme/SubHeaderGeometry.h"
#include "theme/Icons.h"
#include "theme/Textures.h"
#include "theme/ClassStyle.h"
#include "theme/MallTheme.h"
#include "theme/TextStyle.h"

#include <QJSEngine>
#include <QQmlEngine>

template<typename T>
T *themeOwned(T *object)
{
    // An engine deletes the singleton object that create() returned unless C++ is marked as its
    // owner; without this call the shared instance would go with the engine while C++ still points
    // to it.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

struct MallThemeForeign
{
    Q_GADGET
    QML_FOREIGN(MallTheme)
    QML_NAMED_ELEMENT(MallTheme)
    QML_SINGLETON
public:
    static MallTheme *create(QQmlEngine *, QJSEngine *) { return themeOwned(MallTheme::instance()); }
};

struct TexturesForeign
{
    Q_GADGET
    QML_FOREIGN(Textures)
    QML_NAMED_ELEMENT(Textures)
    QML_SINGLETON
public:
    static Textures *create(QQmlEngine *, QJSEngine *) { return themeOwned(Textures::instance()); }
};

struct IconsForeign
{
    Q_GADGET
    QML_FOREIGN(Icons)
    QML_NAMED_ELEMENT(Icons)
    QML_SINGLETON
public:
    static Icons *create(QQmlEngine *, QJSEngine *) { return themeOwned(Icons::instance()); }
};

struct ComponentGeometryForeign
{
    Q_GADGET
    QML_FOREIGN(ComponentGeometry)
    QML_NAMED_ELEMENT(ComponentGeometry)
    QML_SINGLETON
public:
    static ComponentGeometry *create(QQmlEngine *, QJSEngine *) { return themeOwned(ComponentGeometry::instance()); }
};

// QML copies value types on assignment, so no create() or ownership is needed; their QML names
// must start with a lowercase letter.
struct TextStyleForeign
{
    Q_GADGET
    QML_FOREIGN(TextStyle)
    QML_VALUE_TYPE(textStyle)
};

struct ClassStyleForeign
{
    Q_GADGET
    QML_FOREIGN(ClassStyle)
    QML_VALUE_TYPE(classStyle)
};

struct SubHeaderGeometryForeign
{
    Q_GADGET
    QML_FOREIGN(SubHeaderGeometry)
    QML_VALUE_TYPE(subHeaderGeometry)
};

struct AlertGeometryForeign
{
    Q_GADGET
    QML_FOREIGN(AlertGeometry)
    QML_VALUE_TYPE(alertGeometry)
};
