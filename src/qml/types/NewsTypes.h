#pragma once

// QML registration of the news and gallery screens' C++: the rows of a content list, the news row
// and page rules, and the gallery's geometry.

#include "QmlTypes.h"
#include "content/ElementListModel.h"
#include "gallery/GalleryRules.h"
#include "news/NewsRules.h"

#include <QQmlEngine>

struct ElementListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ElementListModel)
    QML_NAMED_ELEMENT(ElementListModel)
};

struct NewsRulesForeign
{
    Q_GADGET
    QML_FOREIGN(NewsRules)
    QML_NAMED_ELEMENT(NewsRules)
    QML_SINGLETON
public:
    static NewsRules *create(QQmlEngine *, QJSEngine *) { return cppOwned(NewsRules::instance()); }
};

struct GalleryRulesForeign
{
    Q_GADGET
    QML_FOREIGN(GalleryRules)
    QML_NAMED_ELEMENT(GalleryRules)
    QML_SINGLETON
public:
    static GalleryRules *create(QQmlEngine *, QJSEngine *) { return cppOwned(GalleryRules::instance()); }
};
