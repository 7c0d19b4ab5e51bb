#pragma once

// QML registration of what screen readers are told.

#include "QmlTypes.h"
#include "accessibility/SpokenText.h"

#include <QJSEngine>
#include <QQmlEngine>

struct SpokenTextForeign
{
    Q_GADGET
    QML_FOREIGN(SpokenText)
    QML_NAMED_ELEMENT(SpokenText)
    QML_SINGLETON
public:
    static SpokenText *create(QQmlEngine *, QJSEngine *) { return cppOwned(SpokenText::instance()); }
};
