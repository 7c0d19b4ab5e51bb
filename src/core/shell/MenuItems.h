#pragma once

#include <QList>
#include <QString>

// The thirteen tiles of the main menu, in display order, labelled in the session language.
namespace MenuItems {

struct Item
{
    QString id;      // the menu entry (MenuEntry)
    QString label;   // empty for the blank tile
    QString texture; // the tile's icon, empty for the blank tile
};

[[nodiscard]] QList<Item> items();

} // namespace MenuItems
