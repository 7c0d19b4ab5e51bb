/*
 * Exposes MenuItemsModel to QML as an ordinary type, and Shell as a singleton whose object is the
 * instance C++ already holds.
 */
#pragma once

// QML registration of the shell screens' rules.

#include "QmlTypes.h"
#include "shell/MenuItemsModel.h"
#include "shell/Shell.h"

struct MenuItemsModelForeign
{
    Q_GADGET
    QML_FOREIGN(MenuItemsModel)
    QML_NAMED_ELEMENT(MenuItemsModel)
};

struct ShellForeign
{
    Q_GADGET
    QML_FOREIGN(Shell)
    QML_NAMED_ELEMENT(Shell)
    QML_SINGLETON
public:
    static Shell *create(QQmlEngine *, QJSEngine *) { return cppOwned(Shell::instance()); }
};
