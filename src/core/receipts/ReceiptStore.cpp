#include "receipts/ReceiptStore.h"

#include "storage/KeyValueStore.h"

#include <QJsonArray>
#include <QJsonValue>

namespace ReceiptStore {

QVariantList fromStored(const QJsonValue &stored)
{
    return stored.isArray() ? stored.toArray().toVariantList() : QVariantList();
}

QVariantList read()
{
    return fromStored(KeyValueStore(STORE).value(KEY));
}

} // namespace ReceiptStore
