#pragma once

#include <QDomElement>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

#include "content/ContentElement.h"

Q_DECLARE_LOGGING_CATEGORY(lcData)

struct ContentDocument;

// The one place where content documents are fetched, parsed and kept. A screen listens for a
// completion signal, calls a get operation and reads the matching result when the signal comes.
// Each request chooses the content server or the local copy by the session's connectivity at the
// moment it is made, completes at most once and only to its own handler, and a request that fails
// in any way (no answer, an error status, a time-out, a document that is not well-formed) changes
// nothing, signals nothing and writes no copy.
class DataManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList shops READ shopsList NOTIFY shopsLoaded)
    Q_PROPERTY(QVariantList restaurants READ restaurantsList NOTIFY restaurantsLoaded)
    Q_PROPERTY(QVariantList shopsSearch READ shopsSearch NOTIFY searchShopsLoaded)
    Q_PROPERTY(QVariantList restaurantsSearch READ restaurantsSearch NOTIFY searchRestaurantsLoaded)
    Q_PROPERTY(QVariantList all READ allList NOTIFY allLoaded)
    Q_PROPERTY(QVariantList news READ newsList NOTIFY newsLoaded)
    Q_PROPERTY(QVariantList photos READ photosList NOTIFY photosLoaded)
    Q_PROPERTY(QVariantList info READ infoList NOTIFY infoLoaded)
    Q_PROPERTY(QVariantList contacts READ contactsList NOTIFY contactsLoaded)
    Q_PROPERTY(QVariantList directions READ directionsList NOTIFY directionsLoaded)
    Q_PROPERTY(QVariantList park READ parkList NOTIFY parkLoaded)
    Q_PROPERTY(QVariantList giftLists READ giftListsList NOTIFY giftListLoaded)
    Q_PROPERTY(QVariantList tickets READ tickets NOTIFY ticketsLoaded)
    Q_PROPERTY(QString videoURL READ videoURL NOTIFY videoLoaded)
    Q_PROPERTY(ContentElement currentShop READ currentShopElement NOTIFY shopFound)
public:
    // A request that has not finished after this long has failed.
    static constexpr int REQUEST_TIMEOUT_MS = 20000;
    static inline const QString TICKETS_STORE = QStringLiteral("tickets");
    static inline const QString TICKETS_KEY = QStringLiteral("tickets");

    using UrlOpener = std::function<void(const QUrl &)>;

    [[nodiscard]] static DataManager *instance();
    // Test-only: drops the instance (and with it every result and pending handler).
    static void resetInstance();

    Q_INVOKABLE void getShops();
    Q_INVOKABLE void getSearchShops();
    Q_INVOKABLE void getRestaurants();
    Q_INVOKABLE void getSearchRestaurants();
    Q_INVOKABLE void getAll();
    Q_INVOKABLE void getNews();
    Q_INVOKABLE void getPhotos();
    Q_INVOKABLE void getInfo();
    Q_INVOKABLE void getContacts();
    Q_INVOKABLE void getDirections();
    Q_INVOKABLE void getVideo();
    Q_INVOKABLE void getPark();
    Q_INVOKABLE void getGiftLists();
    Q_INVOKABLE void getTickets();
    // The first store, else restaurant, whose location code equals placeholder (spaces ignored);
    // raises shopFound, at once when the combined directory is loaded, else once it is.
    Q_INVOKABLE void findShop(const QString &placeholder);

    // The start-up link: requested once per launch, opened once when it is a web address.
    void openStartupLink();
    // The seam through which the start-up link is opened (the system browser by default).
    void setUrlOpener(UrlOpener opener);
    // Tests shorten the request time-out.
    void setRequestTimeout(int ms) { m_timeoutMs = ms; }

    // A search record (the flattened store or restaurant) of an element, or the record itself.
    Q_INVOKABLE [[nodiscard]] static QVariantMap record(const QVariant &elementOrRecord);
    [[nodiscard]] static QVariantMap searchRecord(const QDomElement &element);

    [[nodiscard]] const QList<QDomElement> &shops() const { return m_shops; }
    [[nodiscard]] const QList<QDomElement> &restaurants() const { return m_restaurants; }
    [[nodiscard]] const QList<QDomElement> &all() const { return m_all; }
    [[nodiscard]] const QList<QDomElement> &news() const { return m_news; }
    [[nodiscard]] const QList<QDomElement> &photos() const { return m_photos; }
    [[nodiscard]] const QList<QDomElement> &info() const { return m_info; }
    [[nodiscard]] const QList<QDomElement> &contacts() const { return m_contacts; }
    [[nodiscard]] const QList<QDomElement> &directions() const { return m_directions; }
    [[nodiscard]] const QList<QDomElement> &park() const { return m_park; }
    [[nodiscard]] const QList<QDomElement> &giftLists() const { return m_giftLists; }
    [[nodiscard]] QVariantList shopsSearch() const { return m_shopsSearch; }
    [[nodiscard]] QVariantList restaurantsSearch() const { return m_restaurantsSearch; }
    [[nodiscard]] QVariantList tickets() const { return m_tickets; }
    [[nodiscard]] QString videoURL() const { return m_videoURL; }
    [[nodiscard]] QDomElement currentShop() const { return m_currentShop; }

    // The same results as QML reads them: lists of ContentElement.
    [[nodiscard]] QVariantList shopsList() const { return elements(m_shops); }
    [[nodiscard]] QVariantList restaurantsList() const { return elements(m_restaurants); }
    [[nodiscard]] QVariantList allList() const { return elements(m_all); }
    [[nodiscard]] QVariantList newsList() const { return elements(m_news); }
    [[nodiscard]] QVariantList photosList() const { return elements(m_photos); }
    [[nodiscard]] QVariantList infoList() const { return elements(m_info); }
    [[nodiscard]] QVariantList contactsList() const { return elements(m_contacts); }
    [[nodiscard]] QVariantList directionsList() const { return elements(m_directions); }
    [[nodiscard]] QVariantList parkList() const { return elements(m_park); }
    [[nodiscard]] QVariantList giftListsList() const { return elements(m_giftLists); }
    [[nodiscard]] ContentElement currentShopElement() const { return ContentElement(m_currentShop); }

signals:
    void shopsLoaded();
    void searchShopsLoaded();
    void restaurantsLoaded();
    void searchRestaurantsLoaded();
    void allLoaded();
    void newsLoaded();
    void photosLoaded();
    void infoLoaded();
    void contactsLoaded();
    void directionsLoaded();
    void videoLoaded();
    void parkLoaded();
    void giftListLoaded();
    void ticketsLoaded();
    void shopFound();

private:
    using DocumentHandler = std::function<void(const ContentDocument &document, const QByteArray &bytes)>;
    using ListField = QList<QDomElement> DataManager::*;
    using Event = void (DataManager::*)();

    DataManager();

    [[nodiscard]] static QVariantList elements(const QList<QDomElement> &list);
    [[nodiscard]] static QVariantList searchRecords(const QList<QDomElement> &categories, const QString &recordName);

    // Where a per-language document comes from now: the server while online, else the package.
    struct Request
    {
        QUrl url;
        QString folder; // language folder at the moment of the request
        bool online = false;
    };
    [[nodiscard]] static Request request(const QString &file);
    // Loads a URL (server or local file) and hands a well-formed document to the handler, once.
    void load(const QUrl &url, DocumentHandler handler);
    static void rebasePackaged(const QUrl &url, QByteArray &bytes);
    // A per-language document into a list field, then its event and its cache copy.
    void loadList(const QString &file, const QString &cacheFile, const QString &childName, ListField field, Event event);
    void search(const QString &code);
    void openVideoUrl();
    static void cache(const QString &folder, const QString &file, const ContentDocument &document, const QByteArray &bytes);

    QList<QDomElement> m_shops;
    QList<QDomElement> m_restaurants;
    QList<QDomElement> m_all;
    QList<QDomElement> m_news;
    QList<QDomElement> m_photos;
    QList<QDomElement> m_info;
    QList<QDomElement> m_contacts;
    QList<QDomElement> m_directions;
    QList<QDomElement> m_park;
    QList<QDomElement> m_giftLists;
    QVariantList m_shopsSearch;
    QVariantList m_restaurantsSearch;
    QVariantList m_tickets;
    QString m_videoURL;
    QDomElement m_currentShop;

    int m_timeoutMs = REQUEST_TIMEOUT_MS;
    bool m_startupLinkRequested = false;
    UrlOpener m_opener;
};
