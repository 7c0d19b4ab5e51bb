#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The rules the directory screens show to the visitor: how a row is labelled, how the name filter
// of the search lists matches, the floor label of a location code and the code a map request
// carries. Records are either directory elements (ContentElement) or the flat search records.
namespace DirectoryRules {

// The character reference some directory names hold as literal text.
inline const QString AMP_REFERENCE = QStringLiteral("&#038;");
inline const QString UNKNOWN = QStringLiteral("UNKNOWN");

// A row label: the name upper-cased, with each "&#038;" first turned into "&" when asked;
// "UNKNOWN" for a source without a name.
[[nodiscard]] QString rowLabel(const QString &name, bool replaceReference);

// Whether a stored name passes the search text: case-insensitive substring, the empty text
// matching everything (an empty name included).
[[nodiscard]] bool nameMatches(const QString &storedName, const QString &searchText);
// A name or a search text as the filter compares it (lower-cased): a list folds its names once,
// and a folded name passes a folded text when it contains it.
[[nodiscard]] QString folded(const QString &text);

// The floor label of a detail screen: the floor name of the code's first letter once its blanks
// are removed, in the session language; empty for a code that names no floor.
[[nodiscard]] QString floorLabel(const QString &placeholder);

// The rows of a picker's category: its stores when it has any, otherwise its restaurants.
[[nodiscard]] QVariantList pickerRows(const QVariant &category);

} // namespace DirectoryRules
