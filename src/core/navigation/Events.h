/*
 * Holds the strings by which screens and Main name events and operations, so that both sides spell
 * them alike. Main matches an event together with the screen that raised it, so one name can serve
 * several screens. An operation travels with its arguments in a show or call request to a screen.
 */
#pragma once

#include <QString>

// The names of the events screens raise for Main's route table, and of the operations Main hands
// screens, each named once.
namespace Event {

// The payload's `id` field names the chosen menu entry.
inline const QString LIST_SELECTED = QStringLiteral("listSelected");
inline const QString NEWS_SELECTED = QStringLiteral("newsSelected");
// Raised by the shop and the restaurant categories; the raising screen decides which list opens.
inline const QString CATEGORY_SELECTED = QStringLiteral("categorySelected");
inline const QString SEARCH = QStringLiteral("search");
inline const QString SHOP_SELECTED = QStringLiteral("shopSelected");
inline const QString MAP_REQUEST = QStringLiteral("mapRequest");
inline const QString RESTAURANT_SELECTED = QStringLiteral("restaurantSelected");
inline const QString COLOR_SELECTED = QStringLiteral("colorSelected");
inline const QString NUMBER_SELECTED = QStringLiteral("numberSelected");
inline const QString LETTER_SELECTED = QStringLiteral("letterSelected");
// Sent by the parking summary to forget the bay. Operation::RESET has the same text but goes the
// other way, from Main to a screen.
inline const QString RESET = QStringLiteral("reset");
inline const QString FLOOR_SELECTED = QStringLiteral("floorSelected");
inline const QString PHOTO_SELECTED = QStringLiteral("photoSelected");
inline const QString SUBMITTED = QStringLiteral("submitted");
inline const QString NEW_TICKET = QStringLiteral("newTicket");
inline const QString TICKET_SELECTED = QStringLiteral("ticketSelected");
inline const QString DESTROY = QStringLiteral("destroy");
inline const QString ZOOM = QStringLiteral("zoom");
inline const QString SAVE = QStringLiteral("save");
inline const QString PATH_REQUEST = QStringLiteral("pathRequest");
inline const QString CATEGORY_PATH_SELECTED = QStringLiteral("categoryPathSelected");
inline const QString PATH_SHOP_SELECTED = QStringLiteral("pathShopSelected");
inline const QString LANGUAGE_SELECTED = QStringLiteral("languageSelected");
inline const QString WISHLIST = QStringLiteral("wishlist");
inline const QString GIFTLIST = QStringLiteral("giftlist");
inline const QString VIEW = QStringLiteral("view");

} // namespace Event

namespace Operation {

inline const QString UPDATE = QStringLiteral("update");
inline const QString FIND_SHOP = QStringLiteral("findShop");
// Gives the pathfinder its start, once the destination has been passed with UPDATE.
inline const QString FIND_PATH = QStringLiteral("findPath");
inline const QString RESET = QStringLiteral("reset");
inline const QString SET_CURRENT_INDEX = QStringLiteral("setCurrentIndex");
// The route screen on a kiosk with a place: routeFrom(code, kind, kiosk place).
inline const QString ROUTE_FROM = QStringLiteral("routeFrom");

} // namespace Operation
