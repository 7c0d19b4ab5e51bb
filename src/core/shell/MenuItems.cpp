#include "shell/MenuItems.h"

#include <QVariantMap>

QList<MenuItems::Item> MenuItems::items(const QString &language)
{
    struct Row
    {
        const char *id;
        const char *ita;
        const char *eng;
        const char *texture;
    };
    static const Row rows[] = {
        {"News", "NOTIZIE", "NEWS", "01_news"},
        {"Negozi", "NEGOZI", "STORES", "01_stores"},
        {"Ristoranti", "RISTORANTI", "RESTAURANTS", "01_restaurants"},
        {"Info", "INFORMAZIONI", "INFO", "01_info"},
        {"Mappa", "MAPPA", "MAP", "01_map"},
        {"Photogallery", "PHOTOGALLERY", "PHOTOGALLERY", "01_photogallery"},
        {"Parcheggio", "PARCHEGGIO", "PARKING", "01_parking"},
        {"Directions", "COME ARRIVARE", "DIRECTIONS", "01_directions"},
        {"Contacts", "CONTATTI", "CONTACTS", "01_contacts"},
        {"Magazine", "MAGAZINE", "MAGAZINE", "01_magazine"},
        {"Newsletter", "NEWSLETTER", "NEWSLETTER", "01_newsletter"},
        {"Gift", "IDEE REGALO", "GIFT IDEAS", "01_gift"},
        {"Ticket", "", "", ""},
    };
    const bool italian = language == QLatin1String("ita");
    QList<Item> list;
    for (const Row &r : rows)
        list.append({QLatin1String(r.id), QString::fromUtf8(italian ? r.ita : r.eng), QLatin1String(r.texture)});
    return list;
}

QVariantList MenuItems::model(const QString &language)
{
    QVariantList list;
    for (const Item &i : items(language))
        list.append(QVariantMap{{QStringLiteral("id"), i.id},
                                {QStringLiteral("label"), i.label},
                                {QStringLiteral("texture"), i.texture}});
    return list;
}
