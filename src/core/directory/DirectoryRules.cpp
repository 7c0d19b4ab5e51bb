#include "directory/DirectoryRules.h"

#include "content/ContentElement.h"
#include "site/LocationCode.h"

#include <QVariantMap>

namespace DirectoryRules {

QString rowLabel(const QString &name, bool replaceReference)
{
    if (name.isEmpty())
        return UNKNOWN;
    QString label = name;
    if (replaceReference)
        label.replace(AMP_REFERENCE, QStringLiteral("&"));
    return label.toUpper();
}

bool nameMatches(const QString &storedName, const QString &searchText)
{
    return storedName.toLower().contains(searchText.toLower());
}

QString floorLabel(const QString &placeholder, const QString &language)
{
    return LocationCode::floorName(LocationCode::floorOf(LocationCode::withoutBlanks(placeholder)), language);
}

QString field(const QVariant &record, const QString &name)
{
    if (record.metaType() == QMetaType::fromType<ContentElement>()) {
        const ContentElement e = record.value<ContentElement>();
        return e.hasAttribute(name) ? e.attribute(name) : e.text(name);
    }
    return record.toMap().value(name).toString();
}

QString firstImage(const QVariant &record)
{
    if (record.metaType() == QMetaType::fromType<ContentElement>())
        return record.value<ContentElement>().text(QStringLiteral("image"));
    const QVariant images = record.toMap().value(QStringLiteral("image"));
    if (images.canConvert<QVariantList>() && images.metaType() != QMetaType::fromType<QString>()) {
        const QVariantList list = images.toList();
        return list.isEmpty() ? QString() : list.first().toString();
    }
    return images.toString();
}

QVariantList pickerRows(const QVariant &category)
{
    const ContentElement e = ContentElement::fromVariant(category);
    if (e.isNull())
        return {};
    return e.children(QStringLiteral("shop")) + e.children(QStringLiteral("restaurant"));
}

} // namespace DirectoryRules
