#pragma once

// QML registration of the receipt screens' C++: the rules the screens call and the camera seam.

#include "QmlTypes.h"
#include "receipts/ReceiptCamera.h"
#include "receipts/ReceiptDesk.h"

struct ReceiptDeskForeign
{
    Q_GADGET
    QML_FOREIGN(ReceiptDesk)
    QML_NAMED_ELEMENT(Receipts)
    QML_SINGLETON
public:
    static ReceiptDesk *create(QQmlEngine *, QJSEngine *) { return new ReceiptDesk(); }
};

struct ReceiptCameraForeign
{
    Q_GADGET
    QML_FOREIGN(ReceiptCamera)
    QML_NAMED_ELEMENT(ReceiptCamera)
    QML_SINGLETON
public:
    static ReceiptCamera *create(QQmlEngine *, QJSEngine *) { return cppOwned(ReceiptCamera::instance()); }
};
