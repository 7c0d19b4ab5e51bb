#pragma once

#include <QList>
#include <QString>

// The main menu's entries by id, named once for the menu's tiles, Main's menu handling and the
// screenshot tour, with the screen each simple entry opens.
namespace MenuEntry {

inline const QString NEWS = QStringLiteral("News");
inline const QString STORES = QStringLiteral("Negozi");
inline const QString RESTAURANTS = QStringLiteral("Ristoranti");
inline const QString INFO = QStringLiteral("Info");
inline const QString MAP = QStringLiteral("Mappa");
inline const QString PHOTOGALLERY = QStringLiteral("Photogallery");
inline const QString PARKING = QStringLiteral("Parcheggio");
inline const QString DIRECTIONS = QStringLiteral("Directions");
inline const QString CONTACTS = QStringLiteral("Contacts");
inline const QString MAGAZINE = QStringLiteral("Magazine");
inline const QString NEWSLETTER = QStringLiteral("Newsletter");
inline const QString GIFT = QStringLiteral("Gift");
inline const QString TICKET = QStringLiteral("Ticket");
// Not a tile: the loyalty card's entry, taken by Main like the others.
inline const QString CARD = QStringLiteral("Card");

// The screen an entry opens by itself; empty for the entries Main decides on (parking, the two
// server pages, the blank tile) and for unknown ids.
[[nodiscard]] QString screenOf(const QString &entry);
// The entry that opens a screen by itself, or empty.
[[nodiscard]] QString entryOf(const QString &screen);

} // namespace MenuEntry
