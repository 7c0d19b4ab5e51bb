/*
 * Keeps one fixed table that pairs each screen id with the name of its QML type, and answers
 * lookups on it. The table is built on the first call that needs it and never changes afterwards.
 * Both lookups go through the same table and scan it from the top, so a new row is enough to make
 * a screen known to both of them.
 */
#include "navigation/ScreenRegistry.h"

#include "foundation/ScreenIds.h"

#include <algorithm>

const QList<ScreenRegistry::Entry> &ScreenRegistry::screens()
{
    // A function-local static is built once, on first use, and lives until the program ends, so
    // the reference handed out stays valid for callers that keep it. Type names do not follow
    // mechanically from the ids: CONTACTS maps to "Contact" and PATH_SHOP to "PathShops", so each
    // must be written out here.
    static const QList<Entry> table = {
        {ScreenId::LANGUAGE, QStringLiteral("Language")},
        {ScreenId::HOME, QStringLiteral("Home")},
        {ScreenId::MENU, QStringLiteral("Menu")},
        {ScreenId::SHOPS_CATEGORIES, QStringLiteral("ShopsCategories")},
        {ScreenId::SHOPS, QStringLiteral("Shops")},
        {ScreenId::SEARCH_SHOPS, QStringLiteral("SearchShops")},
        {ScreenId::SHOP_DETAIL, QStringLiteral("ShopDetail")},
        {ScreenId::RESTAURANTS_CATEGORIES, QStringLiteral("RestaurantsCategories")},
        {ScreenId::RESTAURANTS, QStringLiteral("Restaurants")},
        {ScreenId::SEARCH_RESTAURANTS, QStringLiteral("SearchRestaurants")},
        {ScreenId::RESTAURANT_DETAIL, QStringLiteral("RestaurantDetail")},
        {ScreenId::NEWS, QStringLiteral("News")},
        {ScreenId::NEWS_DETAIL, QStringLiteral("NewsDetail")},
        {ScreenId::PARKING1, QStringLiteral("Parking1")},
        {ScreenId::PARKING2, QStringLiteral("Parking2")},
        {ScreenId::PARKING3, QStringLiteral("Parking3")},
        {ScreenId::PARKING, QStringLiteral("Parking")},
        {ScreenId::MAP, QStringLiteral("Map")},
        {ScreenId::FLOOR0, QStringLiteral("Floor0")},
        {ScreenId::FLOOR1, QStringLiteral("Floor1")},
        {ScreenId::FLOOR2, QStringLiteral("Floor2")},
        {ScreenId::PHOTOGALLERY, QStringLiteral("Photogallery")},
        {ScreenId::PHOTO_DETAIL, QStringLiteral("PhotoDetail")},
        {ScreenId::INFO, QStringLiteral("Info")},
        {ScreenId::DIRECTIONS, QStringLiteral("Directions")},
        {ScreenId::CONTACTS, QStringLiteral("Contact")},
        {ScreenId::CARD, QStringLiteral("Card")},
        {ScreenId::NEWSLETTER, QStringLiteral("Newsletter")},
        {ScreenId::TICKET1, QStringLiteral("Ticket1")},
        {ScreenId::TICKET2, QStringLiteral("Ticket2")},
        {ScreenId::TICKET, QStringLiteral("Ticket")},
        {ScreenId::TICKET_DETAIL, QStringLiteral("TicketDetail")},
        {ScreenId::PATHFINDER, QStringLiteral("PathFinder")},
        {ScreenId::PATH_SHOP_CATEGORIES, QStringLiteral("PathShopsCategories")},
        {ScreenId::PATH_SHOP, QStringLiteral("PathShops")},
        {ScreenId::ITEM_DETAIL, QStringLiteral("ItemDetail")},
        {ScreenId::ALL_CATEGORIES, QStringLiteral("AllCategories")},
        {ScreenId::ALL_SHOPS, QStringLiteral("AllShops")},
        {ScreenId::GIFT_HOME, QStringLiteral("GiftHome")},
        {ScreenId::GIFT_LIST, QStringLiteral("GiftList")},
        {ScreenId::GIFT_LIST_DETAIL, QStringLiteral("GiftListDetail")},
        {ScreenId::WISH_LIST, QStringLiteral("WishList")},
    };
    return table;
}

bool ScreenRegistry::isRegistered(const QString &id)
{
    const auto &t = screens();
    // The comparison is exact and case-sensitive, and the scan stops at the first match.
    return std::any_of(t.begin(), t.end(), [&](const Entry &e) { return e.id == id; });
}

QString ScreenRegistry::typeOf(const QString &id)
{
    // The first row with the id wins, so ids must stay unique: a second row with the same id would
    // never be reached here.
    for (const Entry &e : screens())
        if (e.id == id)
            return e.type;
    // No row has an empty type, so an empty result means the id is not registered.
    return QString();
}
