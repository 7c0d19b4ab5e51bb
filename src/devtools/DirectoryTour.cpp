/*
 * Builds the lists of steps that lead from the menu to the directory, picker and item detail
 * screens. Longer ways extend shorter ones: the shop list leads to the shop's detail, and that to
 * the route picker. Payloads taken from the content are passed as functions, which
 * ScreenTour::runSteps() calls when it raises the step's event, so the content is read then and
 * not while the list is built. An empty list tells ScreenTour::stepsTo() to try the next tour.
 */
#include "DirectoryTour.h"

#include "content/ContentElement.h"
#include "content/DataManager.h"
#include "content/ContentRecord.h"
#include "navigation/Events.h"
#include "foundation/ScreenIds.h"
#include "shell/MenuEntry.h"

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

// When another screen is active, runSteps() presses the menu button before raising this, so a menu
// step can also stand in the middle of a way.
Step menu(const QString &entry)
{
    return {ScreenId::MENU, Event::LIST_SELECTED, QVariantMap{{QStringLiteral("id"), entry}}};
}

Step event(const QString &from, const QString &name, std::function<QVariant()> payload = {})
{
    // Without a payload function, runSteps() falls back to the plain payload, which is an empty
    // QVariant here.
    return {from, name, {}, false, std::move(payload)};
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
    const QList<Step> toShops = {menu(MenuEntry::STORES), event(ScreenId::SHOPS_CATEGORIES, Event::CATEGORY_SELECTED, firstShopCategory)};
    const QList<Step> toRestaurants = {menu(MenuEntry::RESTAURANTS),
                                       event(ScreenId::RESTAURANTS_CATEGORIES, Event::CATEGORY_SELECTED, firstRestaurantCategory)};
    const QList<Step> toShopDetail = toShops + QList<Step>{event(ScreenId::SHOPS, Event::SHOP_SELECTED, firstShop)};
    // The map request carries the "placeholder" of the same shop that the step before selected.
    // The path request then leaves the route screen for the picker's categories.
    const QList<Step> toPicker = toShopDetail
        + QList<Step>{event(ScreenId::SHOP_DETAIL, Event::MAP_REQUEST,
                            [] { return ContentRecord::field(firstShop(), QStringLiteral("placeholder")); }),
                      event(ScreenId::PATHFINDER, Event::PATH_REQUEST)};
    const QList<Step> toAllCategories = {menu(MenuEntry::MAP), event(ScreenId::MAP, Event::SEARCH)};

    if (screenId == ScreenId::ALL_CATEGORIES)
        return toAllCategories;
    if (screenId == ScreenId::SHOPS)
        return toShops;
    if (screenId == ScreenId::RESTAURANTS)
        return toRestaurants;
    if (screenId == ScreenId::SHOP_DETAIL)
        return toShopDetail;
    if (screenId == ScreenId::RESTAURANT_DETAIL)
        return toRestaurants + QList<Step>{event(ScreenId::RESTAURANTS, Event::RESTAURANT_SELECTED, firstRestaurant)};
    if (screenId == ScreenId::PATH_SHOP_CATEGORIES)
        return toPicker;
    if (screenId == ScreenId::PATH_SHOP)
        return toPicker + QList<Step>{event(ScreenId::PATH_SHOP_CATEGORIES, Event::CATEGORY_PATH_SELECTED, firstCombinedCategory)};
    // The same event and payload as for PATH_SHOP, but raised from the categories reached through
    // the map's search.
    if (screenId == ScreenId::ALL_SHOPS)
        return toAllCategories + QList<Step>{event(ScreenId::ALL_CATEGORIES, Event::CATEGORY_PATH_SELECTED, firstCombinedCategory)};
    if (screenId == ScreenId::ITEM_DETAIL) {
        // The unit of the first store, or the one VENDOLO_TOUR_UNIT names (a unit without a store
        // shows "Next Opening").
        const QString unit = qEnvironmentVariable("VENDOLO_TOUR_UNIT");
        return {menu(MenuEntry::STORES), menu(MenuEntry::MAP),
                {ScreenId::MAP, Event::FLOOR_SELECTED, QVariantMap{{QStringLiteral("id"), 0}}},
                event(ScreenId::FLOOR0, Event::SHOP_SELECTED, [unit] {
                    return unit.isEmpty() ? QVariant(ContentRecord::field(firstShop(), QStringLiteral("placeholder")))
                                          : QVariant(unit);
                })};
    }
    return {};
}
