/*
 * Turns names, location codes and categories into what the directory lists show and compare,
 * keeping no state. Both sides of a name match go through folded, so a list that folds its names
 * beforehand gets the same answer as nameMatches.
 */
#include "directory/DirectoryRules.h"

#include "content/ContentElement.h"
#include "site/LocationCode.h"

namespace DirectoryRules {

QString rowLabel(const QString &name, bool replaceReference)
{
    // Only an empty name counts as missing; one made of blanks is kept.
    if (name.isEmpty())
        return UNKNOWN;
    QString label = name;
    if (replaceReference)
        label.replace(AMP_REFERENCE, QStringLiteral("&"));
    return label.toUpper();
}

bool nameMatches(const QString &storedName, const QString &searchText)
{
    return folded(storedName).contains(folded(searchText));
}

QString folded(const QString &text)
{
    return text.toLower();
}

QString floorLabel(const QString &placeholder)
{
    return LocationCode::floorName(LocationCode::floorOf(LocationCode::withoutBlanks(placeholder)));
}

QVariantList pickerRows(const QVariant &category)
{
    const ContentElement e = ContentElement::fromVariant(category);
    if (e.isNull())
        return {};
    const QVariantList shops = e.children(QStringLiteral("shop"));
    return shops.isEmpty() ? e.children(QStringLiteral("restaurant")) : shops;
}

} // namespace DirectoryRules
