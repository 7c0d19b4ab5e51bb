#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Where the visitor's saved receipts are kept: one list in the "tickets" key-value store, oldest
// first. Every change is on disk when the call returns; a change that could not be written leaves
// the stored list as it was and says so.
namespace ReceiptStore {

inline const QString STORE = QStringLiteral("tickets");
inline const QString KEY = QStringLiteral("tickets");

// The folder of the "tickets" store and of the photographs' folder, handed in by the composition
// root; until then (tests) the configured data folder.
void setFolder(const QString &folder);
[[nodiscard]] QString folder();

// The saved receipts in their stored order; an empty list when none are stored or the value is not a list.
[[nodiscard]] QVariantList read();
// The receipts of a stored value: the list it holds, or an empty list when it is not one.
[[nodiscard]] QVariantList fromStored(const QJsonValue &stored);

// Adds the record at the end of the stored list (creating the list when there is none), its id
// raised past every stored one where needed (ReceiptRules::nextId). False when the store could not
// be written.
[[nodiscard]] bool append(QVariantMap record);

// The saved receipts, or nothing when the store cannot be trusted to hold every receipt ever saved
// (its file could not be read): then no photograph may be taken for one that no receipt names.
[[nodiscard]] std::optional<QVariantList> readWhole();

// Removes every record whose id is the given one. False when the store could not be written.
[[nodiscard]] bool removeId(qint64 id);

} // namespace ReceiptStore
