#include "receipts/ReceiptStore.h"

#include "storage/KeyValueStore.h"

#include <QJsonArray>
#include <QJsonValue>

namespace ReceiptStore {

QVariantList read()
{
    const QJsonValue stored = KeyValueStore(STORE).value(KEY);
    return stored.isArray() ? stored.toArray().toVariantList() : QVariantList();
}

} // namespace ReceiptStore
