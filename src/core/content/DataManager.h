#pragma once

#include "foundation/Singleton.h"

#include <QDomElement>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <array>

#include "content/ContentElement.h"
#include "content/DocumentFeed.h"
#include "content/DocumentKind.h"
#include "content/StartupLink.h"

// The one place where content documents are fetched, parsed and kept. A screen listens for a
// completion signal, calls a get operation and reads the matching result when the signal comes.
// Each request chooses its sources by the session's connectivity at the moment it is made and
// completes once, only to its own handler: with the server's document, else with the local copy
// that stands in for it (the stored copy, else the packaged one), announced by the feed's event as
// any completed load. A request with nothing to show at all changes nothing, writes no copy and
// raises unavailable(feed) instead; asking again starts afresh.
//
// The news read locally before the session first reports online are loaded again from the server
// at that report, so that the screens showing them get the server's news.
class DataManager : public QObject, public Singleton<DataManager>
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

    using UrlOpener = StartupLink::UrlOpener;

    // The feeds, one per kind of result.
    enum class Feed { Shops, Restaurants, SearchShops, SearchRestaurants, All, News, Photos, Info, Contacts,
                      Directions, Video, Park, GiftLists, Count };
    // What a feed keeps of its documents' selected elements.
    enum class Yield {
        Elements,      // the elements themselves
        SearchRecords, // the search records of their children named yieldName
        Positions,     // the elements, each given its position as its only index
        Link,          // the elements, and the first one's attribute named yieldName
    };
    using Event = void (DataManager::*)();
    // One row of the table that configures every feed.
    struct FeedKind
    {
        Feed feed;
        QString name;                  // the name a screen chooses the feed by
        QList<DocumentKind> documents; // read one after the other, their selections joined
        Yield yield;
        QString yieldName;             // the record element (SearchRecords) or the attribute (Link)
        Event event;                   // raised when a load has completed
    };
    [[nodiscard]] static const QList<FeedKind> &feeds();
    // The row of that name, or nullptr.
    [[nodiscard]] static const FeedKind *feedNamed(const QString &name);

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
    // Starts a load of a feed; its event follows when it completes.
    void request(Feed feed);
    // A feed's result as QML reads it: its elements as ContentElement values, or its search records.
    [[nodiscard]] QVariantList results(Feed feed) const;
    // The first store, else restaurant, whose location code equals placeholder (spaces ignored);
    // raises shopFound, at once when the combined directory is loaded, else once it is.
    Q_INVOKABLE void findShop(const QString &placeholder);

    // The start-up link: requested once per launch, opened once when it is a web address.
    void openStartupLink();
    // The seam through which the start-up link is opened (LinkOpener by default).
    void setUrlOpener(UrlOpener opener);
    // Tests shorten the request time-out.
    void setRequestTimeout(int ms) { m_documents.setTimeout(ms); }

    // A search record (the flattened store or restaurant) of an element, or the record itself.
    Q_INVOKABLE [[nodiscard]] static QVariantMap record(const QVariant &elementOrRecord);

    // Whether the feed's current result is the server's own (not a local copy standing in for it).
    Q_INVOKABLE [[nodiscard]] bool fromServer(const QString &feed) const;

    [[nodiscard]] const QList<QDomElement> &shops() const { return list(Feed::Shops); }
    [[nodiscard]] const QList<QDomElement> &restaurants() const { return list(Feed::Restaurants); }
    [[nodiscard]] const QList<QDomElement> &all() const { return list(Feed::All); }
    [[nodiscard]] const QList<QDomElement> &news() const { return list(Feed::News); }
    [[nodiscard]] const QList<QDomElement> &photos() const { return list(Feed::Photos); }
    [[nodiscard]] const QList<QDomElement> &info() const { return list(Feed::Info); }
    [[nodiscard]] const QList<QDomElement> &contacts() const { return list(Feed::Contacts); }
    [[nodiscard]] const QList<QDomElement> &directions() const { return list(Feed::Directions); }
    [[nodiscard]] const QList<QDomElement> &park() const { return list(Feed::Park); }
    [[nodiscard]] const QList<QDomElement> &giftLists() const { return list(Feed::GiftLists); }
    [[nodiscard]] QVariantList shopsSearch() const { return m_records[at(Feed::SearchShops)]; }
    [[nodiscard]] QVariantList restaurantsSearch() const { return m_records[at(Feed::SearchRestaurants)]; }
    [[nodiscard]] QVariantList tickets() const { return m_tickets; }
    [[nodiscard]] QString videoURL() const { return m_videoURL; }
    [[nodiscard]] QDomElement currentShop() const { return m_currentShop; }

    // The same results as QML reads them: lists of ContentElement.
    [[nodiscard]] QVariantList shopsList() const { return elements(list(Feed::Shops)); }
    [[nodiscard]] QVariantList restaurantsList() const { return elements(list(Feed::Restaurants)); }
    [[nodiscard]] QVariantList allList() const { return elements(list(Feed::All)); }
    [[nodiscard]] QVariantList newsList() const { return elements(list(Feed::News)); }
    [[nodiscard]] QVariantList photosList() const { return elements(list(Feed::Photos)); }
    [[nodiscard]] QVariantList infoList() const { return elements(list(Feed::Info)); }
    [[nodiscard]] QVariantList contactsList() const { return elements(list(Feed::Contacts)); }
    [[nodiscard]] QVariantList directionsList() const { return elements(list(Feed::Directions)); }
    [[nodiscard]] QVariantList parkList() const { return elements(list(Feed::Park)); }
    [[nodiscard]] QVariantList giftListsList() const { return elements(list(Feed::GiftLists)); }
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
    // A load of the feed (its name in the table) ended with nothing to show: no usable document
    // anywhere. Raised instead of the feed's event; the result keeps its previous value.
    void unavailable(const QString &feed);

private:
    friend class Singleton<DataManager>;
    static constexpr std::size_t FEED_COUNT = std::size_t(Feed::Count);

    DataManager();

    [[nodiscard]] static constexpr std::size_t at(Feed feed) { return std::size_t(feed); }
    [[nodiscard]] const QList<QDomElement> &list(Feed feed) const { return m_elements[at(feed)]; }
    [[nodiscard]] static QVariantList elements(const QList<QDomElement> &list);
    // Keeps a completed load as the row says; false when it yields nothing to announce.
    bool keep(const FeedKind &kind, const QList<QDomElement> &selected);
    // Whether the selection would show the rows the feed shows now.
    [[nodiscard]] bool sameRows(const FeedKind &kind, const QList<QDomElement> &selected) const;
    void search(const QString &code);
    // Follows the current session's first report of a connection (once per run).
    void watchSession();
    void sessionReported();

    DocumentFeed m_documents;
    std::array<QList<QDomElement>, FEED_COUNT> m_elements;
    std::array<QVariantList, FEED_COUNT> m_records;
    QVariantList m_tickets;
    QString m_videoURL;
    QDomElement m_currentShop;
    // Location codes asked for before the combined directory was in, in order.
    QStringList m_pendingLookups;
    std::array<bool, FEED_COUNT> m_fromServer{};
    std::array<bool, FEED_COUNT> m_requested{};
    QPointer<const QObject> m_watchedSession;
    bool m_sessionWasOnline = false;
    StartupLink m_startupLink;
};
