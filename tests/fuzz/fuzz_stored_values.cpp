// The decoders of what the stores hold, on any store file: the parking record and the receipt list.
#include "FuzzSupport.h"
#include "parking/ParkingRecord.h"
#include "receipts/ReceiptStore.h"
#include "storage/KeyValueStore.h"

VENDOLO_FUZZ_TARGET
{
    const std::optional<QJsonObject> stored = KeyValueStore::decode(bytes);
    if (!stored)
        return;
    const ParkingRecord record = ParkingRecord::fromJson(stored->value(ParkingRecord::KEY));
    (void)record.toVariantMap();
    (void)record.isComplete();
    (void)ParkingRecord::parseColor(stored->value(QStringLiteral("codice")).toString());
    (void)ReceiptStore::fromStored(stored->value(ReceiptStore::KEY));
}
