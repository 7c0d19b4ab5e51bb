/*
 * Gives each screen a string constant, whose value is the constant's own name in camel case. Code
 * that names a screen through a constant has a misspelling caught by the compiler, which a bare
 * string would carry into the run. The constants are inline, so the files that include them share
 * one object for each id.
 */
#pragma once

#include <QString>

// The id of every screen the navigator registers, named once for Main, the menu, the registry and
// the tour.
namespace ScreenId {

// Ids must stay distinct, and differ only by ending in places: "shops" begins "shopsCategories",
// and "news" begins both "newsDetail" and "newsletter". Compare whole ids, with their case, not
// prefixes.
inline const QString LANGUAGE = QStringLiteral("language");
inline const QString HOME = QStringLiteral("home");
inline const QString MENU = QStringLiteral("menu");
inline const QString SHOPS_CATEGORIES = QStringLiteral("shopsCategories");
inline const QString SHOPS = QStringLiteral("shops");
inline const QString SEARCH_SHOPS = QStringLiteral("searchShops");
inline const QString SHOP_DETAIL = QStringLiteral("shopDetail");
inline const QString RESTAURANTS_CATEGORIES = QStringLiteral("restaurantsCategories");
inline const QString RESTAURANTS = QStringLiteral("restaurants");
inline const QString SEARCH_RESTAURANTS = QStringLiteral("searchRestaurants");
inline const QString RESTAURANT_DETAIL = QStringLiteral("restaurantDetail");
// Paths has constants of this name too, as it does for RESTAURANTS, INFO, DIRECTIONS and CONTACTS,
// with file names as values: here "news", there "news.xml". Keep the namespace in front where both
// headers are included.
inline const QString NEWS = QStringLiteral("news");
inline const QString NEWS_DETAIL = QStringLiteral("newsDetail");
inline const QString PARKING1 = QStringLiteral("parking1");
inline const QString PARKING2 = QStringLiteral("parking2");
inline const QString PARKING3 = QStringLiteral("parking3");
// A separate id from the three numbered ones above, not a prefix standing for them; "ticket" below
// relates to "ticket1" and "ticket2" in the same way.
inline const QString PARKING = QStringLiteral("parking");
inline const QString MAP = QStringLiteral("map");
inline const QString FLOOR0 = QStringLiteral("floor0");
inline const QString FLOOR1 = QStringLiteral("floor1");
inline const QString FLOOR2 = QStringLiteral("floor2");
inline const QString PHOTOGALLERY = QStringLiteral("photogallery");
inline const QString PHOTO_DETAIL = QStringLiteral("photoDetail");
inline const QString INFO = QStringLiteral("info");
inline const QString DIRECTIONS = QStringLiteral("directions");
inline const QString CONTACTS = QStringLiteral("contacts");
inline const QString CARD = QStringLiteral("card");
inline const QString NEWSLETTER = QStringLiteral("newsletter");
inline const QString TICKET1 = QStringLiteral("ticket1");
inline const QString TICKET2 = QStringLiteral("ticket2");
inline const QString TICKET = QStringLiteral("ticket");
inline const QString TICKET_DETAIL = QStringLiteral("ticketDetail");
inline const QString PATHFINDER = QStringLiteral("pathfinder");
inline const QString PATH_SHOP_CATEGORIES = QStringLiteral("pathShopCategories");
inline const QString PATH_SHOP = QStringLiteral("pathShop");
inline const QString ITEM_DETAIL = QStringLiteral("itemDetail");
inline const QString ALL_CATEGORIES = QStringLiteral("allCategories");
inline const QString ALL_SHOPS = QStringLiteral("allShops");
inline const QString GIFT_HOME = QStringLiteral("giftHome");
inline const QString GIFT_LIST = QStringLiteral("giftList");
inline const QString GIFT_LIST_DETAIL = QStringLiteral("giftListDetail");
inline const QString WISH_LIST = QStringLiteral("wishList");

} // namespace ScreenId
