/*
 * Gives the screens the directory rules as static methods that keep no state and leave most of the
 * work to DirectoryRules, LocationCode and ContentRecord.
 */
#include "directory/DirectoryTexts.h"

#include "content/ContentRecord.h"
#include "directory/DirectoryRules.h"
#include "content/ContentElement.h"
#include "site/LocationCode.h"

#include <QVariantMap>

QVariantList DirectoryTexts::floorRows()
{
    QVariantList rows;
    // The id is the number floorName takes, from 0 to FLOORS - 1, so a chosen row leads straight
    // back to its floor.
    for (int floor = 0; floor < LocationCode::FLOORS; ++floor)
        rows.append(QVariantMap{{QStringLiteral("id"), floor},
                                {QStringLiteral("name"), LocationCode::floorName(floor)}});
    return rows;
}

QVariantList DirectoryTexts::pickerRows(const QVariant &category)
{
    return DirectoryRules::pickerRows(category);
}

QVariantList DirectoryTexts::recordsOf(const QVariant &category, const QString &tag)
{
    const ContentElement e = ContentElement::fromVariant(category);
    return e.isNull() ? QVariantList{} : e.children(tag);
}

QString DirectoryTexts::categoryTitle(const QVariant &category)
{
    // An empty name stays empty here, where rowLabel would give "UNKNOWN".
    return ContentRecord::field(category, QStringLiteral("name"))
        .replace(DirectoryRules::AMP_REFERENCE, QStringLiteral("&"))
        .toUpper();
}

QString DirectoryTexts::codeWithoutBlanks(const QString &placeholder)
{
    return LocationCode::withoutBlanks(placeholder);
}
