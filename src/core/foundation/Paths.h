#pragma once

#include <QString>

// Every fixed path the app uses: on the content server (appended to the configured origin), in the
// packaged directory and in the storage directory. Nothing else in the code spells a path.
namespace Paths {

// Content server.
inline const QString SERVER_XML = QStringLiteral("/app_mobile/xml/");          // + "ita/" or "eng/" + file
inline const QString SERVER_VIDEO = QStringLiteral("/app_mobile/xml/video.xml");
inline const QString SERVER_NEWSLETTER = QStringLiteral("/app_mobile/newsletter_form.php");
inline const QString SERVER_GIFT_IDEAS_ITA = QStringLiteral("/?page_id=3117&lang=it");
inline const QString SERVER_GIFT_IDEAS_ENG = QStringLiteral("/?page_id=3117&lang=en");
inline const QString SERVER_MAGAZINE_ITA = QStringLiteral("/VendoloMagazine_SS2013_web_ita/");
inline const QString SERVER_MAGAZINE_ENG = QStringLiteral("/VendoloMagazine_SS2013_web_eng/");

// Packaged directory and storage directory share the "local/xml/<lang>/" layout.
inline const QString LOCAL = QStringLiteral("local");
inline const QString LOCAL_XML = QStringLiteral("local/xml/");                 // + "ita/" or "eng/" + file
inline const QString PARK = QStringLiteral("remote/Park.xml");
inline const QString GIFT_LISTS = QStringLiteral("data/giftlist.xml");
inline const QString FLOOR_PLAN = QStringLiteral("remote/images/floor%1.png"); // %1 = floor number
inline const QString FLOOR_GRID = QStringLiteral("maps/floor%1.xml");
inline const QString LANGUAGE_BACKGROUND = QStringLiteral("remote/images/bg.jpg");
inline const QString STARTUP_BACKGROUND = QStringLiteral("remote/images/startup.png");
inline const QString LOCATIONS = QStringLiteral("maps/locations.json");

// Document file names.
inline const QString STORES = QStringLiteral("stores.xml");
inline const QString RESTAURANTS_REMOTE = QStringLiteral("ristorante.xml");
inline const QString RESTAURANTS_CACHE = QStringLiteral("restaurants.xml");
inline const QString NEWS = QStringLiteral("news.xml");
inline const QString GALLERY = QStringLiteral("gallery.xml");
inline const QString INFO = QStringLiteral("info.xml");
inline const QString CONTACTS = QStringLiteral("contatti.xml");
inline const QString DIRECTIONS = QStringLiteral("come_raggiungerci.xml");

// The data folder.
inline const QString RECEIPT_PHOTOS = QStringLiteral("tickets"); // the receipts' photographs

// The language folder of a session language: "ita" for Italian, "eng" for anything else.
inline QString languageFolder(const QString &language)
{
    return language == QLatin1String("ita") ? QStringLiteral("ita") : QStringLiteral("eng");
}

} // namespace Paths
