#pragma once

#include "content/ContentFeed.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

// One of the content feeds a directory screen reads: "shops", "restaurants", "searchShops",
// "searchRestaurants" or "all" (the gift lists read "giftLists" the same way); and the lookup of a
// location code among the stores and restaurants. Its lookups count as its own requests for busy.
class DirectoryFeed : public ContentFeed
{
    Q_OBJECT
    // The feed's result as it stands: categories, search records or the combined categories.
    Q_PROPERTY(QVariantList records READ records NOTIFY loaded)
public:
    explicit DirectoryFeed(QObject *parent = nullptr);

    [[nodiscard]] QVariantList records() const { return results(); }

    // Looks a location code up among the stores, then the restaurants; shopFound(record) follows,
    // with a null record when no store or restaurant holds it.
    Q_INVOKABLE void findShop(const QString &code);

signals:
    void shopFound(const QVariant &record);

private:
    int m_lookups = 0; // findShop calls not yet answered
};
