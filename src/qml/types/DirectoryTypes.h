#pragma once

// QML registration of the directory screens' C++: the list model, the detail rows, the feeds and
// the rules the screens call.

#include "QmlTypes.h"
#include "directory/DirectoryFeed.h"
#include "directory/DirectoryListModel.h"
#include "directory/DirectoryTexts.h"
#include "directory/StoreDetail.h"

#include <QQmlEngine>

struct DirectoryListModelForeign
{
    Q_GADGET
    QML_FOREIGN(DirectoryListModel)
    QML_NAMED_ELEMENT(DirectoryListModel)
};

struct StoreDetailForeign
{
    Q_GADGET
    QML_FOREIGN(StoreDetail)
    QML_NAMED_ELEMENT(StoreDetail)
};

struct DirectoryFeedForeign
{
    Q_GADGET
    QML_FOREIGN(DirectoryFeed)
    QML_NAMED_ELEMENT(DirectoryFeed)
};

struct DirectoryTextsForeign
{
    Q_GADGET
    QML_FOREIGN(DirectoryTexts)
    QML_NAMED_ELEMENT(Directory)
    QML_SINGLETON
public:
    static DirectoryTexts *create(QQmlEngine *, QJSEngine *) { return new DirectoryTexts(); }
};
