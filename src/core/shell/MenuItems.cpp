/*
 * Produces the menu tiles from a fixed table, translating each label at the time of the call. Ids
 * and textures are the same on every call, so a caller can ask again after a language change and
 * compare row by row.
 */
#include "shell/MenuItems.h"

#include "shell/MenuEntry.h"

#include <QCoreApplication>

QList<MenuItems::Item> MenuItems::items()
{
    struct Row
    {
        // A reference is enough, as the MenuEntry ids are global constants; the Item made below
        // holds its own copy.
        const QString &id;
        const char *label; // the English source of the label, "" for none
        const char *texture;
    };
    // Row order is the display order, and MenuItemsModel::relabel() relies on it staying the same
    // between calls.
    static const Row rows[] = {
        {MenuEntry::NEWS, QT_TRANSLATE_NOOP("MenuItems", "NEWS"), "01_news"},
        {MenuEntry::STORES, QT_TRANSLATE_NOOP("MenuItems", "STORES"), "01_stores"},
        {MenuEntry::RESTAURANTS, QT_TRANSLATE_NOOP("MenuItems", "RESTAURANTS"), "01_restaurants"},
        {MenuEntry::INFO, QT_TRANSLATE_NOOP("MenuItems", "INFO"), "01_info"},
        {MenuEntry::MAP, QT_TRANSLATE_NOOP("MenuItems", "MAP"), "01_map"},
        {MenuEntry::PHOTOGALLERY, QT_TRANSLATE_NOOP("MenuItems", "PHOTOGALLERY"), "01_photogallery"},
        {MenuEntry::PARKING, QT_TRANSLATE_NOOP("MenuItems", "PARKING"), "01_parking"},
        {MenuEntry::DIRECTIONS, QT_TRANSLATE_NOOP("MenuItems", "DIRECTIONS"), "01_directions"},
        {MenuEntry::CONTACTS, QT_TRANSLATE_NOOP("MenuItems", "CONTACTS"), "01_contacts"},
        {MenuEntry::MAGAZINE, QT_TRANSLATE_NOOP("MenuItems", "MAGAZINE"), "01_magazine"},
        {MenuEntry::NEWSLETTER, QT_TRANSLATE_NOOP("MenuItems", "NEWSLETTER"), "01_newsletter"},
        {MenuEntry::GIFT, QT_TRANSLATE_NOOP("MenuItems", "GIFT IDEAS"), "01_gift"},
        {MenuEntry::TICKET, "", ""},
    };
    QList<Item> list;
    for (const Row &r : rows) {
        // Tests the first character, so the blank tile's "" skips the lookup and gets a null
        // label.
        const QString label = *r.label ? QCoreApplication::translate("MenuItems", r.label) : QString();
        list.append({r.id, label, QLatin1String(r.texture)});
    }
    return list;
}
