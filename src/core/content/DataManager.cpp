#include "content/DataManager.h"

#include "foundation/Paths.h"
#include "content/SearchIndex.h"
#include "receipts/ReceiptStore.h"
#include "session/SessionManager.h"

#include <QTextStream>

#include <memory>
#include <utility>

namespace {

using Source = DocumentKind::Source;
using Copy = DocumentKind::Copy;

// The two directories, each stored under its own name.
const DocumentKind STORES{Source::Language, Paths::STORES, QStringLiteral("category"), Copy::FromServer,
                          Paths::STORES, ContentReader::ROOT, true};
const DocumentKind RESTAURANTS{Source::Language, Paths::RESTAURANTS_REMOTE, QStringLiteral("category"),
                               Copy::FromServer, Paths::RESTAURANTS_CACHE, ContentReader::ROOT, true};

// A document of the language folder, stored under its own name.
DocumentKind stored(const QString &file, const QString &element, Source source = Source::Language)
{
    return {source, file, element, Copy::FromServer, file};
}

// A directory read as it is: its stored copy is read offline, but written only by its own feed.
DocumentKind reading(DocumentKind kind)
{
    kind.copy = Copy::None;
    return kind;
}

// A document read as it is, never stored.
DocumentKind unstored(Source source, const QString &path, const QString &element)
{
    return {source, path, element, Copy::None, QString()};
}

// The start-up link document is read whatever its root is called.
DocumentKind anyRoot(DocumentKind kind)
{
    kind.root.clear();
    return kind;
}

// Each photograph opens at its own position, whatever the document's index values say.
void numberPositions(const QList<QDomElement> &items)
{
    for (qsizetype position = 0; position < items.size(); ++position) {
        QDomElement item = items[position];
        QDomElement index = item.firstChildElement(QStringLiteral("index"));
        while (!index.isNull()) {
            const QDomElement next = index.nextSiblingElement(QStringLiteral("index"));
            item.removeChild(index);
            index = next;
        }
        QDomElement fresh = item.ownerDocument().createElement(QStringLiteral("index"));
        fresh.appendChild(item.ownerDocument().createTextNode(QString::number(position)));
        item.appendChild(fresh);
    }
}

} // namespace

const QList<DataManager::FeedKind> &DataManager::feeds()
{
    using D = DataManager;
    static const QList<FeedKind> table = {
        {Feed::Shops, QStringLiteral("shops"), {STORES}, Yield::Elements, {}, &D::shopsLoaded},
        {Feed::Restaurants, QStringLiteral("restaurants"), {RESTAURANTS}, Yield::Elements, {}, &D::restaurantsLoaded},
        // Search lists write no copy.
        {Feed::SearchShops, QStringLiteral("searchShops"), {reading(STORES)}, Yield::SearchRecords,
         QStringLiteral("shop"), &D::searchShopsLoaded},
        {Feed::SearchRestaurants, QStringLiteral("searchRestaurants"), {reading(RESTAURANTS)},
         Yield::SearchRecords, QStringLiteral("restaurant"), &D::searchRestaurantsLoaded},
        // The combined list is replaced only when both directories are in, so that no reader ever
        // sees stores without restaurants and two combined requests never mix their halves.
        {Feed::All, QStringLiteral("all"), {STORES, RESTAURANTS}, Yield::Elements, {}, &D::allLoaded},
        {Feed::News, QStringLiteral("news"), {stored(Paths::NEWS, QStringLiteral("item"))}, Yield::Elements, {},
         &D::newsLoaded},
        // Offline, the gallery's pictures come from the packaged files only: so does its document.
        {Feed::Photos, QStringLiteral("photos"),
         {stored(Paths::GALLERY, QStringLiteral("item"), Source::LanguagePackaged)}, Yield::Positions, {},
         &D::photosLoaded},
        {Feed::Info, QStringLiteral("info"), {stored(Paths::INFO, QStringLiteral("text"))}, Yield::Elements, {},
         &D::infoLoaded},
        {Feed::Contacts, QStringLiteral("contacts"), {stored(Paths::CONTACTS, QStringLiteral("text"))},
         Yield::Elements, {}, &D::contactsLoaded},
        {Feed::Directions, QStringLiteral("directions"), {stored(Paths::DIRECTIONS, QStringLiteral("text"))},
         Yield::Elements, {}, &D::directionsLoaded},
        {Feed::Video, QStringLiteral("video"),
         {anyRoot(unstored(Source::Server, Paths::SERVER_VIDEO, QStringLiteral("video")))}, Yield::Link,
         QStringLiteral("url"), &D::videoLoaded},
        {Feed::Park, QStringLiteral("park"), {unstored(Source::Packaged, Paths::PARK, QStringLiteral("colore"))},
         Yield::Elements, {}, &D::parkLoaded},
        {Feed::GiftLists, QStringLiteral("giftLists"),
         {unstored(Source::Packaged, Paths::GIFT_LISTS, QStringLiteral("list"))}, Yield::Elements, {},
         &D::giftListLoaded},
    };
    return table;
}

const DataManager::FeedKind *DataManager::feedNamed(const QString &name)
{
    for (const FeedKind &kind : feeds()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

DataManager::DataManager()
{
    // Each lookup that waited is answered by the next combined directory, in the order asked.
    connect(this, &DataManager::allLoaded, this, [this] {
        const QStringList codes = std::exchange(m_pendingLookups, {});
        for (const QString &code : codes)
            search(code);
    });
}

void DataManager::setUrlOpener(UrlOpener opener)
{
    m_startupLink.setOpener(std::move(opener));
}

QVariantList DataManager::elements(const QList<QDomElement> &list)
{
    QVariantList out;
    out.reserve(list.size());
    for (const QDomElement &e : list)
        out.append(QVariant::fromValue(ContentElement(e)));
    return out;
}

QVariantMap DataManager::record(const QVariant &elementOrRecord)
{
    return SearchIndex::record(elementOrRecord);
}

void DataManager::request(Feed feed)
{
    watchSession();
    const FeedKind &kind = feeds().at(qsizetype(at(feed)));
    m_requested[at(feed)] = true;
    SessionManager *session = SessionManager::instance();
    // A completion belongs to the language it was asked in: one that arrives after the session
    // changed language is dropped (the screens ask again in the new language).
    const QString language = session->language();
    const auto current = [language] { return SessionManager::instance()->language() == language; };
    const auto complete = [this, &kind](const QList<QDomElement> &selected, bool fromServer) {
        if (!keep(kind, selected))
            return;
        m_fromServer[at(kind.feed)] = fromServer;
        emit(this->*kind.event)();
    };
    const auto nothing = [this, &kind] {
        qCDebug(lcData) << "nothing to show for" << kind.name;
        // The lookups that waited for the combined directory have no answer to wait for.
        if (kind.feed == Feed::All)
            m_pendingLookups.clear();
        emit unavailable(kind.name);
    };

    bool stored = session->hasConnection();
    for (const DocumentKind &document : kind.documents)
        stored = stored && DocumentFeed::hasStoredCopy(document, language);
    if (!stored) {
        m_documents.load(
            kind.documents,
            [complete, current](const QList<QDomElement> &selected, bool fromServer, bool) {
                if (current())
                    complete(selected, fromServer);
            },
            [nothing, current] {
                if (current())
                    nothing();
            },
            DocumentFeed::Pass::Any, language);
        return;
    }

    // Online with stored copies: they are shown at once, then the server is asked. Its document
    // completes the feed again only when it differs from what is shown, so that a list being read
    // keeps its place when the same rows come back.
    struct Race
    {
        bool shown = false;          // a completion has been announced
        bool serverAnswered = false; // the server's document is in: a local one is too late
        bool serverFailed = false;
        bool localFailed = false;    // no local copy was usable
    };
    const auto race = std::make_shared<Race>();
    m_documents.load(
        kind.documents,
        [complete, current, race](const QList<QDomElement> &selected, bool fromServer, bool) {
            if (race->serverAnswered || !current())
                return;
            race->shown = true;
            complete(selected, fromServer);
        },
        [nothing, current, race] {
            race->localFailed = true;
            if (race->serverFailed && !race->shown && current())
                nothing();
        },
        DocumentFeed::Pass::Local, language);
    m_documents.load(
        kind.documents,
        [this, &kind, complete, current, race](const QList<QDomElement> &selected, bool fromServer, bool changed) {
            race->serverAnswered = true;
            if (!current())
                return;
            if (race->shown && (!changed || sameRows(kind, selected))) {
                m_fromServer[at(kind.feed)] = fromServer;
                return;
            }
            race->shown = true;
            complete(selected, fromServer);
        },
        [nothing, current, race] {
            race->serverFailed = true;
            if (race->localFailed && !race->shown && current())
                nothing();
        },
        DocumentFeed::Pass::Server, language);
}

bool DataManager::sameRows(const FeedKind &kind, const QList<QDomElement> &selected) const
{
    const std::size_t i = at(kind.feed);
    if (kind.yield == Yield::SearchRecords)
        return m_records[i] == SearchIndex::searchRecords(selected, kind.yieldName);
    const QList<QDomElement> &shown = m_elements[i];
    if (kind.yield != Yield::Elements || shown.size() != selected.size())
        return false;
    for (qsizetype n = 0; n < shown.size(); ++n) {
        QString a;
        QString b;
        QTextStream sa(&a);
        QTextStream sb(&b);
        shown.at(n).save(sa, 0);
        selected.at(n).save(sb, 0);
        sa.flush();
        sb.flush();
        if (a != b)
            return false;
    }
    return true;
}

bool DataManager::fromServer(const QString &feed) const
{
    const FeedKind *kind = feedNamed(feed);
    return kind && m_fromServer[at(kind->feed)];
}

void DataManager::watchSession()
{
    SessionManager *session = SessionManager::instance();
    if (m_watchedSession == session)
        return;
    m_watchedSession = session;
    m_sessionWasOnline = session->hasConnection();
    connect(session, &SessionManager::hasConnectionChanged, this, &DataManager::sessionReported);
}

void DataManager::sessionReported()
{
    if (m_sessionWasOnline || !SessionManager::instance()->hasConnection())
        return;
    m_sessionWasOnline = true;
    // News asked for before the first report were read from a local copy: ask the server now.
    if (m_requested[at(Feed::News)] && !m_fromServer[at(Feed::News)])
        getNews();
}

bool DataManager::keep(const FeedKind &kind, const QList<QDomElement> &selected)
{
    const std::size_t i = at(kind.feed);
    switch (kind.yield) {
    case Yield::Elements:
        m_elements[i] = selected;
        return true;
    case Yield::SearchRecords:
        m_records[i] = SearchIndex::searchRecords(selected, kind.yieldName);
        return true;
    case Yield::Positions:
        numberPositions(selected);
        m_elements[i] = selected;
        return true;
    case Yield::Link:
        if (selected.isEmpty())
            return false;
        m_elements[i] = selected;
        m_videoURL = selected.first().attribute(kind.yieldName);
        return true;
    }
    return false;
}

QVariantList DataManager::results(Feed feed) const
{
    const FeedKind &kind = feeds().at(qsizetype(at(feed)));
    return kind.yield == Yield::SearchRecords ? m_records[at(feed)] : elements(m_elements[at(feed)]);
}

void DataManager::getShops() { request(Feed::Shops); }
void DataManager::getSearchShops() { request(Feed::SearchShops); }
void DataManager::getRestaurants() { request(Feed::Restaurants); }
void DataManager::getSearchRestaurants() { request(Feed::SearchRestaurants); }
void DataManager::getAll() { request(Feed::All); }
void DataManager::getNews() { request(Feed::News); }
void DataManager::getPhotos() { request(Feed::Photos); }
void DataManager::getInfo() { request(Feed::Info); }
void DataManager::getContacts() { request(Feed::Contacts); }
void DataManager::getDirections() { request(Feed::Directions); }
void DataManager::getVideo() { request(Feed::Video); }
void DataManager::getPark() { request(Feed::Park); }
void DataManager::getGiftLists() { request(Feed::GiftLists); }

void DataManager::getTickets()
{
    m_tickets = ReceiptStore::read();
    emit ticketsLoaded();
}

void DataManager::findShop(const QString &placeholder)
{
    if (all().isEmpty()) {
        // One load of the combined directory answers every lookup that waits for it.
        const bool first = m_pendingLookups.isEmpty();
        m_pendingLookups << placeholder;
        if (first)
            getAll();
        return;
    }
    search(placeholder);
}

void DataManager::search(const QString &code)
{
    m_currentShop = SearchIndex::find(all(), code);
    emit shopFound();
}

void DataManager::openStartupLink()
{
    if (!m_startupLink.claim())
        return;
    connect(this, &DataManager::videoLoaded, this, [this] { m_startupLink.open(m_videoURL); },
            Qt::SingleShotConnection);
    getVideo();
}
