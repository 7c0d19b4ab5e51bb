#pragma once

#include <QString>
#include <QVariant>

// Reading a record that is either a content element (ContentElement) or a flat search record
// (a map): the screens receive both and show them alike.
namespace ContentRecord {

// A field: the element's attribute of that name when it has one, else its child text; the map
// entry of a search record.
[[nodiscard]] QString field(const QVariant &record, const QString &name);

// The text of the record's first picture, empty when it has none.
[[nodiscard]] QString firstImage(const QVariant &record);

// Whether the value carries a record at all: not empty, not null, not a null element.
[[nodiscard]] bool isPresent(const QVariant &record);

} // namespace ContentRecord
