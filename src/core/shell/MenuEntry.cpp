/*
 * Maps menu entries to screens and back by scanning one shared table, where the first match wins.
 */
#include "shell/MenuEntry.h"

#include "foundation/ScreenIds.h"

#include <utility>

namespace MenuEntry {

namespace {

// A pair belongs here only if the entry opens its screen unconditionally, because both directions
// read it.
const QList<std::pair<QString, QString>> &simpleEntries()
{
    static const QList<std::pair<QString, QString>> table = {
        {STORES, ScreenId::SHOPS_CATEGORIES},
        {RESTAURANTS, ScreenId::RESTAURANTS_CATEGORIES},
        {NEWS, ScreenId::NEWS},
        {MAP, ScreenId::MAP},
        {PHOTOGALLERY, ScreenId::PHOTOGALLERY},
        {INFO, ScreenId::INFO},
        {CONTACTS, ScreenId::CONTACTS},
        {DIRECTIONS, ScreenId::DIRECTIONS},
        {CARD, ScreenId::CARD},
        {NEWSLETTER, ScreenId::NEWSLETTER},
    };
    return table;
}

} // namespace

QString screenOf(const QString &entry)
{
    for (const auto &[id, screen] : simpleEntries())
        if (id == entry)
            return screen;
    return {};
}

QString entryOf(const QString &screen)
{
    // Parking is answered apart from the table, so screenOf(PARKING) stays empty while its screen
    // still leads back to the entry.
    if (screen == ScreenId::PARKING1)
        return PARKING;
    for (const auto &[id, target] : simpleEntries())
        if (target == screen)
            return id;
    return {};
}

} // namespace MenuEntry
