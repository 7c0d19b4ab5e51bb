/*
 * Flattens store and restaurant elements into maps for searching, and finds the element that holds
 * a location code. searchRecords gathers the children of the categories, drops repeated ids, turns
 * each remaining element into a map through searchRecord and sorts the result. find returns the
 * element itself, which record can turn into the same kind of map once it is wrapped as a
 * ContentElement.
 */
#include "content/SearchIndex.h"

#include "content/ContentElement.h"
#include "content/ContentReader.h"
#include "site/LocationCode.h"

#include <QSet>

#include <algorithm>

namespace {

// The record's child texts copied into a search record (its id is an attribute).
const QStringList RECORD_TEXTS = {
    QStringLiteral("name"),  QStringLiteral("short_desc"),
    QStringLiteral("description"), QStringLiteral("logo"), QStringLiteral("website"),
    QStringLiteral("floor"), QStringLiteral("phone"), QStringLiteral("placeholder"),
};

} // namespace

namespace SearchIndex {

QVariantMap searchRecord(const QDomElement &element)
{
    QVariantMap record;
    record.insert(QStringLiteral("id"), element.attribute(QStringLiteral("id")));
    for (const QString &name : RECORD_TEXTS)
        record.insert(name, ContentReader::text(element, name));
    const QDomElement image = element.firstChildElement(QStringLiteral("image"));
    // Only the first image child is taken, and the value is a list even without one, so readers
    // need not handle a missing key.
    record.insert(QStringLiteral("image"), image.isNull() ? QVariantList() : QVariantList{image.text()});
    return record;
}

QVariantMap record(const QVariant &elementOrRecord)
{
    if (elementOrRecord.metaType() == QMetaType::fromType<ContentElement>())
        return searchRecord(elementOrRecord.value<ContentElement>().element());
    // A value that holds no map, such as an invalid QVariant, comes out as an empty one.
    return elementOrRecord.toMap();
}

QVariantList searchRecords(const QList<QDomElement> &categories, const QString &recordName)
{
    QList<QVariantMap> records;
    QSet<QString> seen;
    for (const QDomElement &category : categories) {
        for (const QDomElement &e : ContentReader::children(category, recordName)) {
            const QString id = e.attribute(QStringLiteral("id"));
            // The set spans all the categories, so a store listed under two of them appears once.
            // Elements without an id share the empty string, and only the first of them is kept.
            if (seen.contains(id))
                continue;
            seen.insert(id);
            records.append(searchRecord(e));
        }
    }
    // By character code: capitals before lower case, digits and spaces before letters.
    std::stable_sort(records.begin(), records.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("name")).toString() < b.value(QStringLiteral("name")).toString();
    });
    // Sorting needs the typed maps; they are wrapped as variants only afterwards.
    QVariantList out;
    out.reserve(records.size());
    for (const QVariantMap &r : records)
        out.append(r);
    return out;
}

QDomElement find(const QList<QDomElement> &categories, const QString &code)
{
    const QString wanted = LocationCode::withoutBlanks(code);
    for (const QDomElement &category : categories) {
        // Shops come before restaurants within one category only: a match among the first
        // category's restaurants wins over a shop in the second.
        for (const QString &kind : {QStringLiteral("shop"), QStringLiteral("restaurant")}) {
            for (const QDomElement &e : ContentReader::children(category, kind)) {
                if (LocationCode::withoutBlanks(ContentReader::text(e, QStringLiteral("placeholder"))) == wanted)
                    return e;
            }
        }
    }
    return {};
}

} // namespace SearchIndex
