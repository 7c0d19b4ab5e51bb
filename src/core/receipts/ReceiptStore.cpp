#include "receipts/ReceiptStore.h"

#include "receipts/ReceiptRules.h"
#include "storage/KeyValueStore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace ReceiptStore {

namespace {

QJsonArray stored(const KeyValueStore &store)
{
    const QJsonValue value = store.value(KEY);
    return value.isArray() ? value.toArray() : QJsonArray();
}

} // namespace

QVariantList fromStored(const QJsonValue &stored)
{
    return stored.isArray() ? stored.toArray().toVariantList() : QVariantList();
}

QVariantList read()
{
    return fromStored(KeyValueStore(STORE).value(KEY));
}

std::optional<QVariantList> readWhole()
{
    const KeyValueStore store(STORE);
    if (!store.isIntact())
        return std::nullopt;
    return fromStored(store.value(KEY));
}

bool append(QVariantMap record)
{
    KeyValueStore store(STORE);
    QJsonArray list = stored(store);
    const qint64 id = ReceiptRules::nextId(ReceiptRules::idOf(record), list.toVariantList());
    record.insert(QStringLiteral("id"), static_cast<double>(id));
    list.append(QJsonObject::fromVariantMap(record));
    return store.setValue(KEY, list);
}

bool removeId(qint64 id)
{
    KeyValueStore store(STORE);
    const QJsonArray list = stored(store);
    QJsonArray kept;
    for (const QJsonValue &r : list)
        if (ReceiptRules::idOf(r.toObject().toVariantMap()) != id)
            kept.append(r);
    return store.setValue(KEY, kept);
}

} // namespace ReceiptStore
