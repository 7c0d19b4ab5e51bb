/*
 * Reads and writes the receipt list as one value of a key-value store that is opened anew for each
 * call. Changes load the whole array, edit it and write it back, so no list is cached between
 * calls. read() and readWhole() differ only when the store is not intact: the first still returns
 * a list, the second returns nothing.
 */
#include "receipts/ReceiptStore.h"

#include "receipts/ReceiptRules.h"
#include "foundation/Settings.h"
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

QString handedFolder;

} // namespace

void setFolder(const QString &folder)
{
    handedFolder = folder;
}

QString folder()
{
    return handedFolder.isEmpty() ? Settings::folders().data : handedFolder;
}

QVariantList fromStored(const QJsonValue &stored)
{
    return stored.isArray() ? stored.toArray().toVariantList() : QVariantList();
}

QVariantList read()
{
    return fromStored(KeyValueStore(folder(), STORE).value(KEY));
}

std::optional<QVariantList> readWhole()
{
    const KeyValueStore store(folder(), STORE);
    if (!store.isIntact())
        return std::nullopt;
    return fromStored(store.value(KEY));
}

bool append(QVariantMap record)
{
    KeyValueStore store(folder(), STORE);
    QJsonArray list = stored(store);
    // Worked out from the same array the record is added to, so the new id is above every id in
    // it.
    const qint64 id = ReceiptRules::nextId(ReceiptRules::idOf(record), list.toVariantList());
    record.insert(QStringLiteral("id"), static_cast<double>(id));
    list.append(QJsonObject::fromVariantMap(record));
    return store.setValue(KEY, list);
}

bool removeId(qint64 id)
{
    KeyValueStore store(folder(), STORE);
    const QJsonArray list = stored(store);
    QJsonArray kept;
    for (const QJsonValue &r : list)
        if (ReceiptRules::idOf(r.toObject().toVariantMap()) != id)
            kept.append(r);
    // Written back even when no record matched, so an unknown id still returns true if the write
    // succeeds.
    return store.setValue(KEY, kept);
}

} // namespace ReceiptStore
