/*
 * Reads a record in either of its two forms, testing the variant's type on each call to choose
 * between element and map.
 */
#include "content/ContentRecord.h"

#include "content/ContentElement.h"

#include <QVariantList>
#include <QVariantMap>

namespace ContentRecord {

namespace {
[[nodiscard]] bool isElement(const QVariant &record)
{
    return record.metaType() == QMetaType::fromType<ContentElement>();
}
} // namespace

QString field(const QVariant &record, const QString &name)
{
    if (isElement(record)) {
        const ContentElement e = record.value<ContentElement>();
        // An attribute that is present but empty still wins: with name="" and a child name holding
        // "Bar", the field is empty.
        return e.hasAttribute(name) ? e.attribute(name) : e.text(name);
    }
    return record.toMap().value(name).toString();
}

QString firstImage(const QVariant &record)
{
    if (isElement(record))
        return record.value<ContentElement>().text(QStringLiteral("image"));
    const QVariant images = record.toMap().value(QStringLiteral("image"));
    // A plain string skips the list branch and is returned whole below.
    if (images.canConvert<QVariantList>() && images.metaType() != QMetaType::fromType<QString>()) {
        const QVariantList list = images.toList();
        return list.isEmpty() ? QString() : list.first().toString();
    }
    return images.toString();
}

bool isPresent(const QVariant &record)
{
    if (!record.isValid() || record.isNull())
        return false;
    // A variant holding a null element is not null itself, so the element is asked too.
    return !isElement(record) || !record.value<ContentElement>().isNull();
}

} // namespace ContentRecord
