#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantList>

// Where the visitor's saved receipts are kept: one list in the "tickets" key-value store.
namespace ReceiptStore {

inline const QString STORE = QStringLiteral("tickets");
inline const QString KEY = QStringLiteral("tickets");

// The saved receipts in their stored order; an empty list when none are stored or the value is not a list.
[[nodiscard]] QVariantList read();
// The receipts of a stored value: the list it holds, or an empty list when it is not one.
[[nodiscard]] QVariantList fromStored(const QJsonValue &stored);

} // namespace ReceiptStore
