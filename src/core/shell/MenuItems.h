#pragma once

#include <QString>
#include <QVariantList>

// The thirteen tiles of the main menu, in display order, labelled in a session language.
namespace MenuItems {

struct Item
{
    QString id;
    QString label;
    QString texture; // the tile's icon, empty for the blank tile
};

[[nodiscard]] QList<Item> items(const QString &language);
// The same as [{id, label, texture}] for the tile grid.
[[nodiscard]] QVariantList model(const QString &language);

} // namespace MenuItems
