#pragma once

// QML registration of the text pages' and the loyalty-card page's C++: their rules, the page table
// and the feed of their text blocks.

#include "QmlTypes.h"
#include "info/InfoRules.h"
#include "info/TextPage.h"
#include "info/TextPageFeed.h"

#include <QQmlEngine>

struct InfoRulesForeign
{
    Q_GADGET
    QML_FOREIGN(InfoRules)
    QML_NAMED_ELEMENT(InfoRules)
    QML_SINGLETON
public:
    static InfoRules *create(QQmlEngine *, QJSEngine *) { return cppOwned(InfoRules::instance()); }
};

struct TextPageForeign
{
    Q_GADGET
    QML_FOREIGN(TextPage)
    QML_VALUE_TYPE(textPage)
};

struct TextPageFeedForeign
{
    Q_GADGET
    QML_FOREIGN(TextPageFeed)
    QML_NAMED_ELEMENT(TextPageFeed)
};
