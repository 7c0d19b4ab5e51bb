#include "content/DataManager.h"

#include "content/ContentReader.h"
#include "storage/FileManager.h"
#include "storage/KeyValueStore.h"
#include "app/Network.h"
#include "app/Paths.h"
#include "session/SessionManager.h"
#include "app/Settings.h"
#include "site/LocationCode.h"

#include <QFileInfo>

#include <QDesktopServices>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>

#include <algorithm>

Q_LOGGING_CATEGORY(lcData, "vendolo.data", QtWarningMsg)

namespace {

DataManager *s_instance = nullptr;

QString xmlPath(const QString &folder, const QString &file)
{
    return Paths::LOCAL_XML + folder + QLatin1Char('/') + file;
}

// The record's child texts copied into a search record (its id is an attribute).
const QStringList RECORD_TEXTS = {
    QStringLiteral("name"),  QStringLiteral("short_desc"),
    QStringLiteral("description"), QStringLiteral("logo"), QStringLiteral("website"),
    QStringLiteral("floor"), QStringLiteral("phone"), QStringLiteral("placeholder"),
};

QString withoutSpaces(QString text)
{
    return LocationCode::withoutBlanks(text);
}

} // namespace

DataManager *DataManager::instance()
{
    if (!s_instance)
        s_instance = new DataManager();
    return s_instance;
}

void DataManager::resetInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

DataManager::DataManager()
    : m_opener([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
}

void DataManager::setUrlOpener(UrlOpener opener)
{
    m_opener = std::move(opener);
}

QVariantList DataManager::elements(const QList<QDomElement> &list)
{
    QVariantList out;
    out.reserve(list.size());
    for (const QDomElement &e : list)
        out.append(QVariant::fromValue(ContentElement(e)));
    return out;
}

DataManager::Request DataManager::request(const QString &file)
{
    const SessionManager *session = SessionManager::instance();
    Request r;
    r.folder = Paths::languageFolder(session->language());
    r.online = session->hasConnection();
    r.url = r.online ? Settings::serverUrl(Paths::SERVER_XML + r.folder + QLatin1Char('/') + file)
                     : QUrl::fromLocalFile(Settings::packagedPath(xmlPath(r.folder, file)));
    return r;
}

void DataManager::rebasePackaged(const QUrl &url, QByteArray &bytes)
{
    // The packaged copies name their pictures under the origin they were written against. Under
    // another configured origin (a staging or development server) they are read as that server's
    // documents, so that their pictures load from it online and map to their local copies offline.
    const QString packagedOrigin = Settings::packagedOrigin();
    const QString origin = Settings::origin();
    if (!url.isLocalFile() || origin.isEmpty() || packagedOrigin.isEmpty() || origin == packagedOrigin)
        return;
    const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
    const QString packaged = QFileInfo(Settings::packagedDir()).absoluteFilePath() + QLatin1Char('/');
    if (path.startsWith(packaged))
        bytes.replace(packagedOrigin.toLatin1(), origin.toLatin1());
}

void DataManager::load(const QUrl &url, DocumentHandler handler)
{
    QNetworkRequest networkRequest(url);
    networkRequest.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = Network::manager()->get(networkRequest);
    // A body larger than any document we accept is cut off rather than buffered.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > ContentReader::MAX_BYTES || total > ContentReader::MAX_BYTES)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // Each reply finishes once; its handler is this request's own and dies with the reply.
    connect(reply, &QNetworkReply::finished, this, [reply, url, handler = std::move(handler)] {
        if (reply->error() != QNetworkReply::NoError) {
            qCDebug(lcData) << "load failed" << url.toString() << reply->errorString();
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
            qCDebug(lcData) << "load failed" << url.toString() << "status" << status.toInt();
            return;
        }
        QByteArray bytes = reply->readAll();
        rebasePackaged(url, bytes);
        QString error;
        const std::optional<ContentDocument> document = ContentReader::parse(bytes, &error);
        if (!document) {
            qCDebug(lcData) << "load failed" << url.toString() << error;
            return;
        }
        handler(*document, bytes);
    });
}

void DataManager::cache(const QString &folder, const QString &file, const ContentDocument &document,
                        const QByteArray &bytes)
{
    FileManager::instance()->saveXML(xmlPath(folder, file), ContentReader::decode(bytes, document.encoding));
}

void DataManager::loadList(const QString &file, const QString &cacheFile, const QString &childName,
                           ListField field, Event event)
{
    const Request r = request(file);
    load(r.url, [this, r, cacheFile, childName, field, event](const ContentDocument &document, const QByteArray &bytes) {
        this->*field = ContentReader::children(document.root(), childName);
        emit(this->*event)();
        if (!cacheFile.isEmpty())
            cache(r.folder, cacheFile, document, bytes);
    });
}

void DataManager::getShops()
{
    loadList(Paths::STORES, Paths::STORES, QStringLiteral("category"), &DataManager::m_shops,
             &DataManager::shopsLoaded);
}

void DataManager::getRestaurants()
{
    loadList(Paths::RESTAURANTS_REMOTE, Paths::RESTAURANTS_CACHE, QStringLiteral("category"),
             &DataManager::m_restaurants, &DataManager::restaurantsLoaded);
}

void DataManager::getInfo()
{
    loadList(Paths::INFO, Paths::INFO, QStringLiteral("text"), &DataManager::m_info, &DataManager::infoLoaded);
}

void DataManager::getContacts()
{
    loadList(Paths::CONTACTS, Paths::CONTACTS, QStringLiteral("text"), &DataManager::m_contacts,
             &DataManager::contactsLoaded);
}

void DataManager::getDirections()
{
    loadList(Paths::DIRECTIONS, Paths::DIRECTIONS, QStringLiteral("text"), &DataManager::m_directions,
             &DataManager::directionsLoaded);
}

QVariantMap DataManager::searchRecord(const QDomElement &element)
{
    QVariantMap record;
    record.insert(QStringLiteral("id"), element.attribute(QStringLiteral("id")));
    for (const QString &name : RECORD_TEXTS)
        record.insert(name, ContentReader::text(element, name));
    const QDomElement image = element.firstChildElement(QStringLiteral("image"));
    record.insert(QStringLiteral("image"), image.isNull() ? QVariantList() : QVariantList{image.text()});
    return record;
}

QVariantMap DataManager::record(const QVariant &elementOrRecord)
{
    if (elementOrRecord.metaType() == QMetaType::fromType<ContentElement>())
        return searchRecord(elementOrRecord.value<ContentElement>().element());
    return elementOrRecord.toMap();
}

QVariantList DataManager::searchRecords(const QList<QDomElement> &categories, const QString &recordName)
{
    QList<QVariantMap> records;
    QSet<QString> seen;
    for (const QDomElement &category : categories) {
        for (const QDomElement &e : ContentReader::children(category, recordName)) {
            const QString id = e.attribute(QStringLiteral("id"));
            if (seen.contains(id))
                continue;
            seen.insert(id);
            records.append(searchRecord(e));
        }
    }
    // By character code: capitals before lower case, digits and spaces before letters.
    std::stable_sort(records.begin(), records.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("name")).toString() < b.value(QStringLiteral("name")).toString();
    });
    QVariantList out;
    out.reserve(records.size());
    for (const QVariantMap &r : records)
        out.append(r);
    return out;
}

void DataManager::getSearchShops()
{
    load(request(Paths::STORES).url, [this](const ContentDocument &document, const QByteArray &) {
        m_shopsSearch = searchRecords(ContentReader::children(document.root(), QStringLiteral("category")),
                                      QStringLiteral("shop"));
        emit searchShopsLoaded();
    });
}

void DataManager::getSearchRestaurants()
{
    load(request(Paths::RESTAURANTS_REMOTE).url, [this](const ContentDocument &document, const QByteArray &) {
        m_restaurantsSearch = searchRecords(
            ContentReader::children(document.root(), QStringLiteral("category")), QStringLiteral("restaurant"));
        emit searchRestaurantsLoaded();
    });
}

void DataManager::getAll()
{
    const Request stores = request(Paths::STORES);
    load(stores.url, [this, stores](const ContentDocument &document, const QByteArray &bytes) {
        // The combined list is replaced only when both directories are in, so that no reader ever
        // sees stores without restaurants and two combined requests never mix their halves.
        QList<QDomElement> storeCategories = ContentReader::children(document.root(), QStringLiteral("category"));
        cache(stores.folder, Paths::STORES, document, bytes);
        const Request restaurants = request(Paths::RESTAURANTS_REMOTE);
        load(restaurants.url, [this, restaurants, storeCategories](const ContentDocument &document,
                                                                   const QByteArray &bytes) {
            m_all = storeCategories + ContentReader::children(document.root(), QStringLiteral("category"));
            emit allLoaded();
            cache(restaurants.folder, Paths::RESTAURANTS_CACHE, document, bytes);
        });
    });
}

void DataManager::getNews()
{
    Request r = request(Paths::NEWS);
    const QString cached = xmlPath(r.folder, Paths::NEWS);
    if (!r.online && FileManager::instance()->exists(cached))
        r.url = QUrl::fromLocalFile(Settings::storagePath(cached));
    load(r.url, [this, r](const ContentDocument &document, const QByteArray &bytes) {
        m_news = ContentReader::children(document.root(), QStringLiteral("item"));
        emit newsLoaded();
        // Only a connected device refreshes the stored news.
        if (SessionManager::instance()->hasConnection())
            cache(r.folder, Paths::NEWS, document, bytes);
    });
}

void DataManager::getPhotos()
{
    const Request r = request(Paths::GALLERY);
    load(r.url, [this, r](const ContentDocument &document, const QByteArray &bytes) {
        QList<QDomElement> items = ContentReader::children(document.root(), QStringLiteral("item"));
        // Each photograph opens at its own position, whatever the document's index values say.
        QDomDocument doc = document.document;
        for (qsizetype i = 0; i < items.size(); ++i) {
            QDomElement &item = items[i];
            QDomElement index = item.firstChildElement(QStringLiteral("index"));
            while (!index.isNull()) {
                const QDomElement next = index.nextSiblingElement(QStringLiteral("index"));
                item.removeChild(index);
                index = next;
            }
            QDomElement fresh = doc.createElement(QStringLiteral("index"));
            fresh.appendChild(doc.createTextNode(QString::number(i)));
            item.appendChild(fresh);
        }
        m_photos = items;
        emit photosLoaded();
        cache(r.folder, Paths::GALLERY, document, bytes);
    });
}

void DataManager::getVideo()
{
    load(Settings::serverUrl(Paths::SERVER_VIDEO), [this](const ContentDocument &document, const QByteArray &) {
        const QDomElement video = document.root().firstChildElement(QStringLiteral("video"));
        if (video.isNull())
            return;
        m_videoURL = video.attribute(QStringLiteral("url"));
        emit videoLoaded();
    });
}

void DataManager::getPark()
{
    load(QUrl::fromLocalFile(Settings::packagedPath(Paths::PARK)), [this](const ContentDocument &document, const QByteArray &) {
        m_park = ContentReader::children(document.root(), QStringLiteral("colore"));
        emit parkLoaded();
    });
}

void DataManager::getGiftLists()
{
    load(QUrl::fromLocalFile(Settings::packagedPath(Paths::GIFT_LISTS)),
         [this](const ContentDocument &document, const QByteArray &) {
             m_giftLists = ContentReader::children(document.root(), QStringLiteral("list"));
             emit giftListLoaded();
         });
}

void DataManager::getTickets()
{
    const QJsonValue stored = KeyValueStore(TICKETS_STORE).value(TICKETS_KEY);
    m_tickets = stored.isArray() ? stored.toArray().toVariantList() : QVariantList();
    emit ticketsLoaded();
}

void DataManager::findShop(const QString &placeholder)
{
    const QString code = withoutSpaces(placeholder);
    if (m_all.isEmpty()) {
        connect(this, &DataManager::allLoaded, this, [this, code] { search(code); }, Qt::SingleShotConnection);
        getAll();
        return;
    }
    search(code);
}

void DataManager::search(const QString &code)
{
    m_currentShop = QDomElement();
    for (const QDomElement &category : std::as_const(m_all)) {
        for (const QString &kind : {QStringLiteral("shop"), QStringLiteral("restaurant")}) {
            for (const QDomElement &e : ContentReader::children(category, kind)) {
                if (withoutSpaces(ContentReader::text(e, QStringLiteral("placeholder"))) == code) {
                    m_currentShop = e;
                    emit shopFound();
                    return;
                }
            }
        }
    }
    emit shopFound();
}

void DataManager::openStartupLink()
{
    if (m_startupLinkRequested)
        return;
    m_startupLinkRequested = true;
    connect(this, &DataManager::videoLoaded, this, &DataManager::openVideoUrl, Qt::SingleShotConnection);
    getVideo();
}

void DataManager::openVideoUrl()
{
    // The link comes from the server: it may open a web page, never another scheme or a local file.
    const QUrl url(m_videoURL.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (m_videoURL.trimmed().isEmpty() || !url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (!m_videoURL.isEmpty())
            qCDebug(lcData) << "start-up link not opened" << m_videoURL;
        return;
    }
    m_opener(url);
}
