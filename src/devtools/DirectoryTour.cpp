#include "DirectoryTour.h"

#include "content/ContentElement.h"
#include "content/DataManager.h"
#include "content/ContentRecord.h"

namespace {

using Step = ScreenTour::Step;

QVariant first(const QVariantList &list)
{
    return list.isEmpty() ? QVariant() : list.first();
}

// The first record of the first category of a list of categories.
QVariant firstRecord(const QVariantList &categories, const QString &tag)
{
    return first(ContentElement::fromVariant(first(categories)).children(tag));
}

Step menu(const char *item)
{
    return {QStringLiteral("menu"), QStringLiteral("listSelected"),
            QVariantMap{{QStringLiteral("id"), QLatin1String(item)}}};
}

Step event(const char *from, const char *name, std::function<QVariant()> payload = {})
{
    return {QLatin1String(from), QLatin1String(name), {}, false, std::move(payload)};
}

QVariant firstShopCategory()
{
    return first(DataManager::instance()->shopsList());
}
QVariant firstRestaurantCategory()
{
    return first(DataManager::instance()->restaurantsList());
}
QVariant firstShop()
{
    return firstRecord(DataManager::instance()->shopsList(), QStringLiteral("shop"));
}
QVariant firstRestaurant()
{
    return firstRecord(DataManager::instance()->restaurantsList(), QStringLiteral("restaurant"));
}
QVariant firstCombinedCategory()
{
    return first(DataManager::instance()->allList());
}

} // namespace

QList<ScreenTour::Step> DirectoryTour::stepsTo(const QString &screenId)
{
    const QList<Step> toShops = {menu("Negozi"), event("shopsCategories", "categorySelected", firstShopCategory)};
    const QList<Step> toRestaurants = {menu("Ristoranti"),
                                       event("restaurantsCategories", "categorySelected", firstRestaurantCategory)};
    const QList<Step> toShopDetail = toShops + QList<Step>{event("shops", "shopSelected", firstShop)};
    const QList<Step> toPicker = toShopDetail
        + QList<Step>{event("shopDetail", "mapRequest",
                            [] { return ContentRecord::field(firstShop(), QStringLiteral("placeholder")); }),
                      event("pathfinder", "pathRequest")};
    const QList<Step> toAllCategories = {menu("Mappa"), event("map", "search")};

    if (screenId == QLatin1String("shops"))
        return toShops;
    if (screenId == QLatin1String("restaurants"))
        return toRestaurants;
    if (screenId == QLatin1String("shopDetail"))
        return toShopDetail;
    if (screenId == QLatin1String("restaurantDetail"))
        return toRestaurants + QList<Step>{event("restaurants", "restaurantSelected", firstRestaurant)};
    if (screenId == QLatin1String("pathShopCategories"))
        return toPicker;
    if (screenId == QLatin1String("pathShop"))
        return toPicker + QList<Step>{event("pathShopCategories", "categoryPathSelected", firstCombinedCategory)};
    if (screenId == QLatin1String("allShops"))
        return toAllCategories + QList<Step>{event("allCategories", "categoryPathSelected", firstCombinedCategory)};
    if (screenId == QLatin1String("itemDetail")) {
        // The unit of the first store, or the one VENDOLO_TOUR_UNIT names (a unit without a store
        // shows "Next Opening").
        const QString unit = qEnvironmentVariable("VENDOLO_TOUR_UNIT");
        return {menu("Negozi"), menu("Mappa"),
                {QStringLiteral("map"), QStringLiteral("floorSelected"), QVariantMap{{QStringLiteral("id"), 0}}},
                event("floor0", "shopSelected", [unit] {
                    return unit.isEmpty() ? QVariant(ContentRecord::field(firstShop(), QStringLiteral("placeholder")))
                                          : QVariant(unit);
                })};
    }
    return {};
}
