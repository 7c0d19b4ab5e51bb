/*
 * Holds the one table from icon names to textures, which both the listing and the lookup scan from
 * the top, so the table's order is the order of names().
 */
#include "theme/Icons.h"

#include <array>
#include <utility>

namespace {

// The names must match the strings the getters in Icons.h pass, and the array's size must grow
// with each added row.
constexpr std::array<std::pair<const char *, const char *>, 13> ICONS = {{
    {"news_small", "news_small"},
    {"stores_small", "stores_small"},
    {"restaurants_small", "restaurants_small"},
    {"info_small", "info_small"},
    {"photogallery_small", "photogallery_small"},
    {"parking_small", "parcheggio_small"},
    {"map_small", "map2_small"},
    {"contacts_small", "contacts_small"},
    {"card_small", "card_small"},
    {"directions_small", "map_small"},
    {"newsletter_small", "newsletter_small"},
    {"ticket_small", "ticket_small"},
    {"gift_small", "gift_small"},
}};

} // namespace

QStringList Icons::names()
{
    QStringList list;
    for (const auto &[name, texture] : ICONS)
        list << QLatin1String(name);
    return list;
}

QString Icons::texture(const QString &name)
{
    // Matching is exact and case-sensitive.
    for (const auto &[n, texture] : ICONS)
        if (name == QLatin1String(n))
            return QLatin1String(texture);
    return {};
}
