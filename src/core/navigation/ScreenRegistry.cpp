#include "navigation/ScreenRegistry.h"

#include <algorithm>

const QList<ScreenRegistry::Entry> &ScreenRegistry::screens()
{
    static const QList<Entry> table = {
        {QStringLiteral("language"), QStringLiteral("Language")},
        {QStringLiteral("home"), QStringLiteral("Home")},
        {QStringLiteral("menu"), QStringLiteral("Menu")},
        {QStringLiteral("shopsCategories"), QStringLiteral("ShopsCategories")},
        {QStringLiteral("shops"), QStringLiteral("Shops")},
        {QStringLiteral("searchShops"), QStringLiteral("SearchShops")},
        {QStringLiteral("shopDetail"), QStringLiteral("ShopDetail")},
        {QStringLiteral("restaurantsCategories"), QStringLiteral("RestaurantsCategories")},
        {QStringLiteral("restaurants"), QStringLiteral("Restaurants")},
        {QStringLiteral("searchRestaurants"), QStringLiteral("SearchRestaurants")},
        {QStringLiteral("restaurantDetail"), QStringLiteral("RestaurantDetail")},
        {QStringLiteral("news"), QStringLiteral("News")},
        {QStringLiteral("newsDetail"), QStringLiteral("NewsDetail")},
        {QStringLiteral("parking1"), QStringLiteral("Parking1")},
        {QStringLiteral("parking2"), QStringLiteral("Parking2")},
        {QStringLiteral("parking3"), QStringLiteral("Parking3")},
        {QStringLiteral("parking"), QStringLiteral("Parking")},
        {QStringLiteral("map"), QStringLiteral("Map")},
        {QStringLiteral("floor0"), QStringLiteral("Floor0")},
        {QStringLiteral("floor1"), QStringLiteral("Floor1")},
        {QStringLiteral("floor2"), QStringLiteral("Floor2")},
        {QStringLiteral("photogallery"), QStringLiteral("Photogallery")},
        {QStringLiteral("photoDetail"), QStringLiteral("PhotoDetail")},
        {QStringLiteral("info"), QStringLiteral("Info")},
        {QStringLiteral("directions"), QStringLiteral("Directions")},
        {QStringLiteral("contacts"), QStringLiteral("Contact")},
        {QStringLiteral("card"), QStringLiteral("Card")},
        {QStringLiteral("newsletter"), QStringLiteral("Newsletter")},
        {QStringLiteral("ticket1"), QStringLiteral("Ticket1")},
        {QStringLiteral("ticket2"), QStringLiteral("Ticket2")},
        {QStringLiteral("ticket"), QStringLiteral("Ticket")},
        {QStringLiteral("ticketDetail"), QStringLiteral("TicketDetail")},
        {QStringLiteral("pathfinder"), QStringLiteral("PathFinder")},
        {QStringLiteral("pathShopCategories"), QStringLiteral("PathShopsCategories")},
        {QStringLiteral("pathShop"), QStringLiteral("PathShops")},
        {QStringLiteral("itemDetail"), QStringLiteral("ItemDetail")},
        {QStringLiteral("allCategories"), QStringLiteral("AllCategories")},
        {QStringLiteral("allShops"), QStringLiteral("AllShops")},
        {QStringLiteral("giftHome"), QStringLiteral("GiftHome")},
        {QStringLiteral("giftList"), QStringLiteral("GiftList")},
        {QStringLiteral("giftListDetail"), QStringLiteral("GiftListDetail")},
        {QStringLiteral("wishList"), QStringLiteral("WishList")},
    };
    return table;
}

bool ScreenRegistry::isRegistered(const QString &id)
{
    const auto &t = screens();
    return std::any_of(t.begin(), t.end(), [&](const Entry &e) { return e.id == id; });
}

QString ScreenRegistry::typeOf(const QString &id)
{
    for (const Entry &e : screens())
        if (e.id == id)
            return e.type;
    return QString();
}
