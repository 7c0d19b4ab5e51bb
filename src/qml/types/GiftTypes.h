#pragma once

// QML registration of the gift screens' C++: the rows of the gift lists and of one list's items,
// and where the screens place their parts.

#include "gifts/GiftLayout.h"
#include "gifts/GiftListModel.h"

#include <QQmlEngine>

struct GiftListModelForeign
{
    Q_GADGET
    QML_FOREIGN(GiftListModel)
    QML_NAMED_ELEMENT(GiftListModel)
};

struct GiftLayoutForeign
{
    Q_GADGET
    QML_FOREIGN(GiftLayout)
    QML_NAMED_ELEMENT(GiftLayout)
    QML_SINGLETON
public:
    static GiftLayout *create(QQmlEngine *, QJSEngine *) { return new GiftLayout(); }
};

struct GiftHomePlacesForeign
{
    Q_GADGET
    QML_FOREIGN(GiftHomePlaces)
    QML_VALUE_TYPE(giftHomePlaces)
};
