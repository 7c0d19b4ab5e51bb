#pragma once

#include <QDomElement>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The directory as the search lists and the floor plans look into it: the flat search records of
// its stores and restaurants, and the record that holds a location code.
namespace SearchIndex {

// The search record of a store or restaurant element: its id, its child texts and its pictures.
[[nodiscard]] QVariantMap searchRecord(const QDomElement &element);

// The search record of an element, or the record itself when it already is one.
[[nodiscard]] QVariantMap record(const QVariant &elementOrRecord);

// The search records of the categories' children named recordName: each id once (its first
// occurrence), sorted by name by character code, records of one name in document order.
[[nodiscard]] QVariantList searchRecords(const QList<QDomElement> &categories, const QString &recordName);

// The first store, else restaurant, of the categories, in order, whose location code equals the
// code (blanks ignored on both sides); a null element when none does.
[[nodiscard]] QDomElement find(const QList<QDomElement> &categories, const QString &code);

} // namespace SearchIndex
