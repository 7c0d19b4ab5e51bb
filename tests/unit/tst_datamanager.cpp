// The content feeds against the dev content server on loopback, a temporary storage directory and
// a small packaged fixture: source choice, language folders, caching, search records, the combined
// directory and findShop, the start-up link, concurrent requests, the local copies that stand in for
// a failed load and the loads with nothing to show.
#include "ContentServer.h"
#include "TestSupport.h"
#include "content/ContentReader.h"
#include "content/DataManager.h"
#include "directory/DirectoryFeed.h"
#include "receipts/ReceiptStore.h"
#include "storage/KeyValueStore.h"
#include "foundation/Network.h"
#include "platform/LinkOpener.h"
#include "session/SessionManager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QNetworkAccessManager>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

// The macro is joined to the literal by the preprocessor stage of the build, so it must be defined
// as a string literal. Below this folder, start() uses "server" as the web root and "packaged" as
// the copies shipped with the program.
const QString FIXTURES = QStringLiteral(VENDOLO_FIXTURES_DIR "/content");

// A missing file reads as empty, so a comparison with expected bytes fails cleanly. Where absence
// itself is the point, the tests ask QFile::exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The storage directory is asked for on every call because each test has one of its own. The
// result is local/xml/, then the language folder, then the file name of the copy.
QString cachePath(const QString &folder, const QString &file)
{
    return QDir(Settings::storageDir()).filePath(QStringLiteral("local/xml/%1/%2").arg(folder, file));
}

// One document with the children every kind selects, each named "Stored": a stored copy that no
// server or packaged document could be taken for.
const QByteArray STORED_DOCUMENT = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><data>"
                                   "<category id=\"9\" name=\"Stored\"><shop id=\"1\"><name>Stored</name>"
                                   "<placeholder>T77</placeholder></shop><restaurant id=\"2\"><name>Stored</name>"
                                   "</restaurant></category><item><title>Stored</title></item><text>Stored</text>"
                                   "</data>";

// Call it only after start(), since the path comes from the settings that start() puts in place.
void writeStored(const QString &folder, const QString &file, const QByteArray &bytes = STORED_DOCUMENT)
{
    const QString path = cachePath(folder, file);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// What a feed's result says, in one text: the records' names or the elements' texts.
QString shown(const DataManager::Feed feed)
{
    QStringList out;
    // A feed's results come in two forms, wrapped elements and flat search records.
    // QDomElement::text() joins all the text below an element, so the category of STORED_DOCUMENT
    // reads "StoredT77Stored".
    for (const QVariant &v : DataManager::instance()->results(feed)) {
        if (v.canConvert<ContentElement>())
            out << v.value<ContentElement>().element().text();
        else
            out << v.toMap().value(QStringLiteral("name")).toString();
    }
    return out.join(QLatin1Char('|'));
}

// The order of the records is kept, so one comparison checks both which records are there and how
// they are sorted.
QStringList ids(const QVariantList &records)
{
    QStringList out;
    for (const QVariant &r : records)
        out << r.toMap().value(QStringLiteral("id")).toString();
    return out;
}

} // namespace

// Every test gets a fresh server, storage directory, network manager and DataManager from init().
// No connection has been reported at that point, so feeds with local copies read those until the
// test calls goOnline(). Most tests then set a spy on a feed's signal, ask for the feed, wait, and
// look at the results and at the files written below the storage directory.
class TestDataManager : public QObject
{
    Q_OBJECT
    std::unique_ptr<ContentServer> m_server;
    // Holds the settings and the temporary storage of the running test. Changing its values has no
    // effect until they are handed to Settings::set again.
    std::unique_ptr<TestSupport::Sandbox> m_sandbox;
    QNetworkAccessManager *m_network = nullptr;
    // Counts the replies finished by m_network. Reads of local copies go through the same manager
    // and are counted too.
    std::unique_ptr<QSignalSpy> m_finished;

    static DataManager *data() { return DataManager::instance(); }
    // These two reports are all that makes a test online or offline; the content server itself
    // runs in both cases.
    static void goOnline() { SessionManager::instance()->reportStatus(QStringLiteral("Service.available")); }
    static void goOffline() { SessionManager::instance()->reportStatus(QStringLiteral("Service.unavailable")); }

    // Waits until that many requests have finished, however they ended; their handlers have then run.
    void waitForRequests(int count)
    {
        // The count runs from the last start(), not from the previous wait, and it is compared for
        // equality, so a request too many fails the test as surely as one too few.
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), count, 30000);
    }

    // The server has to run first, because its origin with the port it was given goes into the
    // settings. A test can pass another origin to make the program look somewhere other than this
    // server.
    void start(const QString &serverRoot, const QString &origin = QString())
    {
        m_server = std::make_unique<ContentServer>(serverRoot);
        QVERIFY(m_server->start() != 0);
        m_sandbox = std::make_unique<TestSupport::Sandbox>(origin.isEmpty() ? m_server->origin() : origin);
        m_sandbox->values.packagedDir = FIXTURES + QStringLiteral("/packaged");
        // The sandbox was built before packagedDir was changed, so the values are set again. This
        // comes before the reset below, which lets the new DataManager start from the final
        // settings.
        Settings::set(m_sandbox->values);
        DataManager::resetInstance();
        m_network = new QNetworkAccessManager(this);
        Network::setManager(m_network);
        // Attached before the test can ask for anything, so that no finished request is missed.
        m_finished = std::make_unique<QSignalSpy>(m_network, &QNetworkAccessManager::finished);
    }

private slots:
    void init()
    {
        TestSupport::failOnAnyWarning();
        start(FIXTURES + QStringLiteral("/server"));
    }
    // Taken down from the user inwards: DataManager before the network it sends requests through,
    // the spy before the object it watches, the global pointer before the manager is deleted, and
    // the server last. Tests that need another server or origin call this and then start() again,
    // so it must leave the members ready for reuse.
    void cleanup()
    {
        DataManager::resetInstance();
        m_finished.reset();
        Network::setManager(nullptr);
        delete m_network;
        m_network = nullptr;
        m_sandbox.reset();
        m_server.reset();
    }

    void englishRestaurantsAreStoredUnderTheirOwnName()
    {
        SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
        QSignalSpy loaded(data(), &DataManager::restaurantsLoaded);
        data()->getRestaurants();
        // wait() returns at the next emission of the signal, and count() gives all emissions since
        // the spy was made. Using both shows that the event came, and came once.
        QVERIFY(loaded.wait());
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(data()->restaurants().size(), 1);
        QCOMPARE(data()->restaurants()[0].attribute(QStringLiteral("name")), QStringLiteral("Restaurants"));
        const QDomElement first = data()->restaurants()[0].firstChildElement(QStringLiteral("restaurant"));
        QCOMPARE(ContentReader::text(first, QStringLiteral("name")), QStringLiteral("Packaged eng Trattoria"));
        // The packaged copy is read as the configured server's document: its addresses name that server.
        QCOMPARE(ContentReader::text(first, QStringLiteral("logo")),
                 m_server->origin() + QStringLiteral("/wp-content/uploads/logos/trattoria.png"));
        // A packaged document is not what the server sent: nothing is stored.
        QVERIFY(!QFileInfo::exists(QDir(Settings::storageDir()).filePath(QStringLiteral("local"))));

        goOnline();
        data()->getRestaurants();
        QVERIFY(loaded.wait());
        // The server calls this document ristorante.xml, while the stored copy is named
        // restaurants.xml. The expected bytes are the fixture with its origin replaced by that of
        // the test server, which is how the document was sent.
        QCOMPARE(readFile(cachePath(QStringLiteral("eng"), QStringLiteral("restaurants.xml"))),
                 readFile(FIXTURES + QStringLiteral("/server/app_mobile/xml/eng/ristorante.xml"))
                     .replace(Settings::packagedOrigin().toUtf8(), m_server->origin().toUtf8()));
        // Neither the server's own file name nor the folder of the other language may be touched.
        QVERIFY(!QFile::exists(cachePath(QStringLiteral("eng"), QStringLiteral("ristorante.xml"))));
        QVERIFY(!QFile::exists(cachePath(QStringLiteral("ita"), QStringLiteral("restaurants.xml"))));
    }

    // Offline, each per-language document is read from its stored copy before the packaged one; the
    // gallery, whose offline pictures are packaged only, from the packaged copy alone (the fixture
    // packages none: nothing to show).
    void offlineTheStoredCopyComesFirst_data()
    {
        QTest::addColumn<QString>("feed");
        QTest::addColumn<bool>("stored");
        // The rows come from the feed table itself, so a feed added there with one of these two
        // sources is tested without a change here. The second column says whether a stored copy is
        // expected to be used.
        for (const DataManager::FeedKind &kind : DataManager::feeds()) {
            const DocumentKind::Source source = kind.documents.first().source;
            if (source == DocumentKind::Source::Language || source == DocumentKind::Source::LanguagePackaged)
                QTest::newRow(qPrintable(kind.name)) << kind.name << (source == DocumentKind::Source::Language);
        }
    }
    void offlineTheStoredCopyComesFirst()
    {
        QFETCH(QString, feed);
        QFETCH(bool, stored);
        const DataManager::FeedKind *kind = DataManager::feedNamed(feed);
        // Both language folders get a copy of each document the feed is made of, so a feed built
        // from several documents finds all of them stored.
        for (const QString &folder : {QStringLiteral("ita"), QStringLiteral("eng")})
            for (const DocumentKind &document : kind->documents)
                writeStored(folder, document.copyFile);
        QSignalSpy event(data(), kind->event);
        QSignalSpy unavailable(data(), &DataManager::unavailable);
        data()->request(kind->feed);
        // A load ends in the feed's event or in unavailable, never in both, so the sum has to
        // reach exactly one.
        QTRY_COMPARE(event.count() + unavailable.count(), 1);
        if (stored) {
            QCOMPARE(event.count(), 1);
            QVERIFY2(shown(kind->feed).contains(QStringLiteral("Stored")), qPrintable(shown(kind->feed)));
            QVERIFY(!data()->fromServer(feed));
        } else {
            QCOMPARE(unavailable.first().first().toString(), feed);
        }
        // Read back, not written again.
        for (const DocumentKind &document : kind->documents)
            QCOMPARE(readFile(cachePath(QStringLiteral("ita"), document.copyFile)), STORED_DOCUMENT);
    }

    void onlineNewsIsStoredAndReadBackOffline()
    {
        goOnline();
        QSignalSpy loaded(data(), &DataManager::newsLoaded);
        data()->getNews();
        QVERIFY(loaded.wait());
        QCOMPARE(ContentReader::text(data()->news()[0], QStringLiteral("title")), QStringLiteral("Server ita news"));
        // The stored copy must start without a byte order mark.
        const QByteArray stored = readFile(cachePath(QStringLiteral("ita"), QStringLiteral("news.xml")));
        QVERIFY(stored.contains("Server ita news"));
        QVERIFY(!stored.startsWith("\xEF\xBB\xBF"));

        // The server is still running and could answer, so after this report the title "Server ita
        // news" can only come from the stored copy: the packaged one says "Packaged ita news".
        goOffline();
        data()->getNews();
        QVERIFY(loaded.wait());
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(ContentReader::text(data()->news()[0], QStringLiteral("title")), QStringLiteral("Server ita news"));
        // The other language has no stored copy: its packaged news.
        SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
        data()->getNews();
        QVERIFY(loaded.wait());
        QCOMPARE(ContentReader::text(data()->news()[0], QStringLiteral("title")), QStringLiteral("Packaged eng news"));
        QVERIFY(!QFile::exists(cachePath(QStringLiteral("eng"), QStringLiteral("news.xml"))));
    }

    void neverOnlineNewsWritesNothing()
    {
        QSignalSpy loaded(data(), &DataManager::newsLoaded);
        data()->getNews();
        QVERIFY(loaded.wait());
        QCOMPARE(ContentReader::text(data()->news()[0], QStringLiteral("title")), QStringLiteral("Packaged ita news"));
        // Not even the folder is made, as nothing has been fetched from the server.
        QVERIFY(!QFileInfo::exists(QDir(Settings::storageDir()).filePath(QStringLiteral("local"))));
    }

    void searchRecordsAreUniqueAndSortedByCharacterCode()
    {
        // No connection is reported here, so the list is built from the packaged document.
        QSignalSpy loaded(data(), &DataManager::searchShopsLoaded);
        data()->getSearchShops();
        QVERIFY(loaded.wait());
        const QVariantList records = data()->shopsSearch();
        // Store 10 is listed in two categories: once. Stores 11 and 13 share a name: both stay, in
        // document order. Digits before capitals, "ORO" before "Oasi".
        QCOMPARE(ids(records), (QStringList{QStringLiteral("12"), QStringLiteral("11"), QStringLiteral("13"),
                                            QStringLiteral("10"), QStringLiteral("14")}));
        // Record 3 is store 10, by the order checked above.
        const QVariantMap oasi = records[3].toMap();
        QCOMPARE(oasi.value(QStringLiteral("name")).toString(), QStringLiteral("Oasi"));
        // The spaces around this value survive because the reader keeps CDATA as written; plain
        // text would have been trimmed.
        QCOMPARE(oasi.value(QStringLiteral("short_desc")).toString(), QStringLiteral(" a short one "));
        QCOMPARE(oasi.value(QStringLiteral("website")).toString(), QString());
        QCOMPARE(oasi.value(QStringLiteral("floor")).toString(), QStringLiteral("2"));
        QCOMPARE(oasi.value(QStringLiteral("phone")).toString(), QStringLiteral("0123 456"));
        QCOMPARE(oasi.value(QStringLiteral("placeholder")).toString(), QStringLiteral("P69"));
        QCOMPARE(oasi.value(QStringLiteral("image")).toList(),
                 QVariantList{m_server->origin() + QStringLiteral("/wp-content/uploads/shops/oasi-1.jpg")});
        QCOMPARE(records[1].toMap().value(QStringLiteral("image")).toList(), QVariantList());
        // The character reference stays undecoded in the record, as the reader leaves it.
        QCOMPARE(records[0].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("9 Lune &#038; Co"));
        QCOMPARE(loaded.count(), 1);

        QSignalSpy restaurants(data(), &DataManager::searchRestaurantsLoaded);
        data()->getSearchRestaurants();
        QVERIFY(restaurants.wait());
        // Sorted by name and not by id, so 31 comes before 30.
        QCOMPARE(ids(data()->restaurantsSearch()), (QStringList{QStringLiteral("31"), QStringLiteral("30")}));
        // Search lists write no copy.
        QVERIFY(!QFileInfo::exists(QDir(Settings::storageDir()).filePath(QStringLiteral("local"))));
    }

    void everyFeedOfTheTableLoadsAndRelaysByName()
    {
        goOnline();
        QSet<QString> names;
        QSet<int> events;
        for (qsizetype i = 0; i < DataManager::feeds().size(); ++i) {
            // The enum value of a feed doubles as the index of its row, so the table and the enum
            // have to be kept in the same order. Adding a feed in the middle of one means adding
            // it at the same place in the other.
            const DataManager::FeedKind &kind = DataManager::feeds()[i];
            // A feed is found by its row's position and its name, each its own.
            QCOMPARE(qsizetype(kind.feed), i);
            QVERIFY(!names.contains(kind.name));
            names.insert(kind.name);
            // Compares addresses: the lookup returns the row of the table itself and not a copy of
            // it.
            QCOMPARE(DataManager::feedNamed(kind.name), &kind);
            // Each feed raises its own event, the one its property of the same name announces.
            const QMetaMethod signal = QMetaMethod::fromSignal(kind.event);
            QVERIFY(!events.contains(signal.methodIndex()));
            events.insert(signal.methodIndex());
            // Not every feed needs a property of its name. Without one the index is negative, and
            // the two checks that depend on it are skipped.
            const int property = DataManager::staticMetaObject.indexOfProperty(kind.name.toLatin1().constData());
            if (property >= 0)
                QCOMPARE(DataManager::staticMetaObject.property(property).notifySignal(), signal);

            DirectoryFeed feed;
            feed.setKind(kind.name);
            // Both spies are set before the request, one on DataManager and one on the feed
            // object, to show that one load gives one event on each side.
            QSignalSpy event(data(), kind.event);
            QSignalSpy relayed(&feed, &DirectoryFeed::loaded);
            feed.request();
            QVERIFY2(event.wait(), qPrintable(kind.name));
            QCOMPARE(event.count(), 1);
            QCOMPARE(relayed.count(), 1);
            QVERIFY2(!feed.records().isEmpty(), qPrintable(kind.name));
            QCOMPARE(feed.records(), data()->results(kind.feed));
            if (property >= 0)
                QCOMPARE(data()->property(kind.name.toLatin1().constData()).toList(), feed.records());
            // Each document whose row asks for a stored copy leaves one.
            for (const DocumentKind &document : kind.documents) {
                if (document.copy != DocumentKind::Copy::None)
                    QVERIFY2(QFile::exists(cachePath(QStringLiteral("ita"), document.copyFile)), qPrintable(kind.name));
            }
        }
        // The loop above runs over the rows. This check closes the other gap, an enum value
        // without a row.
        QCOMPARE(qsizetype(DataManager::Feed::Count), DataManager::feeds().size());
        QCOMPARE(DataManager::feedNamed(QStringLiteral("nothing")), nullptr);
        QCOMPARE(data()->contacts()[0].text(), QStringLiteral("Server ita contacts"));
        QCOMPARE(data()->directions()[0].text(), QStringLiteral("Server ita directions"));
    }

    void recordOfAnElementMatchesTheSearchRecord()
    {
        QSignalSpy shops(data(), &DataManager::shopsLoaded);
        QSignalSpy search(data(), &DataManager::searchShopsLoaded);
        data()->getShops();
        data()->getSearchShops();
        // The two loads run side by side and may end in either order, so both counts are awaited
        // together.
        QTRY_VERIFY(shops.count() == 1 && search.count() == 1);
        // The first shop of the document is store 10, which sorting puts at index 3 of the search
        // list.
        const QDomElement first = data()->shops()[0].firstChildElement(QStringLiteral("shop"));
        QCOMPARE(DataManager::record(QVariant::fromValue(ContentElement(first))), data()->shopsSearch()[3].toMap());
        // A record that is already flat passes through unchanged, so callers need not know which
        // form they hold.
        QCOMPARE(DataManager::record(data()->shopsSearch()[3]), data()->shopsSearch()[3].toMap());
    }

    void combinedDirectory()
    {
        goOnline();
        QSignalSpy all(data(), &DataManager::allLoaded);
        data()->getAll();
        QVERIFY(all.wait());
        QCOMPARE(all.count(), 1);
        QStringList names;
        // The store categories come first and the restaurant category after them. The order is
        // fixed by the directory and not by which document arrives first.
        for (const QDomElement &c : data()->all())
            names << c.attribute(QStringLiteral("name"));
        QCOMPARE(names, (QStringList{QStringLiteral("Moda & Accessori"), QStringLiteral("Casa"), QStringLiteral("Ristoranti")}));
        QVERIFY(readFile(cachePath(QStringLiteral("ita"), QStringLiteral("stores.xml"))).contains("server ita"));
        QVERIFY(readFile(cachePath(QStringLiteral("ita"), QStringLiteral("restaurants.xml"))).contains("Server ita Trattoria"));
        // The served copy names pictures on this server.
        QVERIFY(readFile(cachePath(QStringLiteral("ita"), QStringLiteral("stores.xml"))).contains(m_server->origin().toUtf8() + "/wp-content/"));
    }

    void combinedDirectoryIsReplacedWhole()
    {
        goOnline();
        // The delay keeps the restaurants out long enough for the stores of both requests to
        // arrive first, which opens the gap that the checks below look into.
        m_server->setFault(QStringLiteral("/app_mobile/xml/ita/ristorante.xml"), QStringLiteral("delay:300"));
        QSignalSpy all(data(), &DataManager::allLoaded);
        QSignalSpy found(data(), &DataManager::shopFound);
        data()->getAll();
        data()->getAll();
        // Each getAll asks for two documents. The two that finish first are the store documents,
        // one for each call.
        waitForRequests(2);
        // Stores are in, restaurants not yet: no reader sees half a directory.
        QVERIFY(data()->all().isEmpty());
        // The combined list is not in yet, so the lookup has to wait and starts a combined load of
        // its own, the third.
        data()->findShop(QStringLiteral("T77"));
        QCOMPARE(found.count(), 0);
        // Three combined loads of two documents each make six requests. They raise three events,
        // but the waiting lookup is answered once.
        waitForRequests(6);
        QCOMPARE(all.count(), 3);
        QCOMPARE(found.count(), 1);
        QCOMPARE(data()->currentShop().attribute(QStringLiteral("id")), QStringLiteral("31"));
        // Two combined requests in flight never add their halves together.
        QCOMPARE(data()->all().size(), 3);
    }

    void findShop_data()
    {
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("id");
        // The rows below show the matching rule: spaces are ignored around a code and inside it,
        // on either side, so "T 1 2" finds the store with code T12. Letter case is not ignored, so
        // "p69" finds nothing.
        QTest::newRow("spaces around") << QStringLiteral(" P69 ") << QStringLiteral("shop") << QStringLiteral("10");
        // Held by a store and a restaurant: the store.
        QTest::newRow("plain") << QStringLiteral("P69") << QStringLiteral("shop") << QStringLiteral("10");
        QTest::newRow("stored with a space inside") << QStringLiteral("S15a") << QStringLiteral("shop") << QStringLiteral("11");
        QTest::newRow("asked with a space inside") << QStringLiteral("T 1 2") << QStringLiteral("shop") << QStringLiteral("12");
        QTest::newRow("restaurant") << QStringLiteral("T77") << QStringLiteral("restaurant") << QStringLiteral("31");
        QTest::newRow("nobody") << QStringLiteral("S99") << QString() << QString();
        QTest::newRow("case matters") << QStringLiteral("p69") << QString() << QString();
    }
    void findShop()
    {
        QFETCH(QString, placeholder);
        QFETCH(QString, tag);
        QFETCH(QString, id);
        QSignalSpy all(data(), &DataManager::allLoaded);
        data()->getAll();
        QVERIFY(all.wait());
        QSignalSpy found(data(), &DataManager::shopFound);
        data()->findShop(placeholder);
        // The combined list is in: the answer comes at once.
        QCOMPARE(found.count(), 1);
        // A lookup without a match still raises the signal but leaves a null element. Its tag name
        // and attributes read as empty strings, which is what the last two rows compare with.
        QCOMPARE(data()->currentShop().tagName(), tag);
        QCOMPARE(data()->currentShop().attribute(QStringLiteral("id")), id);
        QCOMPARE(data()->currentShop().isNull(), tag.isEmpty());
        QCOMPARE(data()->currentShopElement().isNull(), tag.isEmpty());
    }

    void findShopBeforeAnyLoadAnswersOnce()
    {
        QSignalSpy found(data(), &DataManager::shopFound);
        QSignalSpy all(data(), &DataManager::allLoaded);
        // Nothing has been loaded, so the lookup starts the combined load itself and keeps the
        // question until the result is in.
        data()->findShop(QStringLiteral("T77"));
        QCOMPARE(found.count(), 0);
        QTRY_COMPARE(found.count(), 1);
        QCOMPARE(all.count(), 1);
        QCOMPARE(data()->currentShop().attribute(QStringLiteral("id")), QStringLiteral("31"));
        // The lookup is spent once it has been answered. Without that, this later load would raise
        // shopFound again.
        data()->getAll();
        QVERIFY(all.wait());
        QCOMPARE(found.count(), 1);
    }

    void startupLinkOpensOnceAndOnlyTheWeb()
    {
        goOnline();
        QList<QUrl> opened;
        // The opener is replaced, so that no browser starts and each address can be counted.
        data()->setUrlOpener([&opened](const QUrl &url) { opened << url; });
        QSignalSpy video(data(), &DataManager::videoLoaded);
        // The second call comes while the first load is still under way. It must add neither a
        // request nor a second opening.
        data()->openStartupLink();
        data()->openStartupLink();
        QVERIFY(video.wait());
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://promo.vendolo.example/spring"))});
        QCOMPARE(m_server->requestCount(QStringLiteral("/app_mobile/xml/video.xml")), 1);
        // A later load of the link opens nothing.
        data()->getVideo();
        QVERIFY(video.wait());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(data()->videoURL(), QStringLiteral("https://promo.vendolo.example/spring"));
    }

    void startupLinkGoesThroughTheLinkOpener()
    {
        goOnline();
        QList<QUrl> opened;
        LinkOpener::instance()->setHandler([&opened](const QUrl &url) { opened << url; });
        // The link opener is a shared instance, and its handler captures a local list. The guard
        // resets it even when a failed check returns early, so the handler can't outlive that
        // list.
        const auto restore = qScopeGuard([] { LinkOpener::resetInstance(); });
        QSignalSpy video(data(), &DataManager::videoLoaded);
        data()->openStartupLink();
        QVERIFY(video.wait());
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://promo.vendolo.example/spring"))});
    }

    void startupLinkOtherSchemesOpenNothing_data()
    {
        // The column tells apart two outcomes that both open nothing: a document with a video
        // entry still raises videoLoaded, whatever its address is, while one without the entry
        // raises no event.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("local file") << QByteArray("<v><video url='file:///etc/passwd'/></v>") << true;
        QTest::newRow("script") << QByteArray("<v><video url='javascript:alert(1)'/></v>") << true;
        QTest::newRow("other scheme") << QByteArray("<v><video url='tel:+390000'/></v>") << true;
        QTest::newRow("relative") << QByteArray("<v><video url='/promo'/></v>") << true;
        QTest::newRow("empty url") << QByteArray("<v><video url=''/></v>") << true;
        QTest::newRow("no video") << QByteArray("<v><audio url='https://x.example/'/></v>") << false;
    }
    void startupLinkOtherSchemesOpenNothing()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, loaded);
        QTemporaryDir root;
        QDir().mkpath(root.filePath(QStringLiteral("app_mobile/xml")));
        QFile f(root.filePath(QStringLiteral("app_mobile/xml/video.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(document);
        // Closed before the server is asked for it, so that the bytes are written out and not left
        // in the buffer.
        f.close();
        // init() has already started the usual server. That set-up is taken down and replaced by
        // one whose root holds just this document.
        cleanup();
        start(root.path());
        QList<QUrl> opened;
        data()->setUrlOpener([&opened](const QUrl &url) { opened << url; });
        QSignalSpy video(data(), &DataManager::videoLoaded);
        // No goOnline() comes before this: the link is asked of the server without a reported
        // connection.
        data()->openStartupLink();
        waitForRequests(1);
        QCOMPARE(video.count(), loaded ? 1 : 0);
        QVERIFY(opened.isEmpty());
    }

    void videoWithNoServerRaisesNothing()
    {
        // Listening for a moment makes the system hand out a free port. After close() nothing
        // answers there, so a connection to it fails at once and not after a long wait.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QString nowhere = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        cleanup();
        start(FIXTURES + QStringLiteral("/server"), nowhere);
        QSignalSpy video(data(), &DataManager::videoLoaded);
        data()->getVideo();
        waitForRequests(1);
        // Unlike most feeds, the link has no local copy to fall back on, so a failed request ends
        // without an event.
        QCOMPARE(video.count(), 0);
        QVERIFY(data()->videoURL().isEmpty());
    }

    void requestsInFlightEachCompleteToTheirOwnHandler_data()
    {
        QTest::addColumn<QString>("slow");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("stores slow") << QStringLiteral("/app_mobile/xml/ita/stores.xml")
                                     << QStringList{QStringLiteral("news"), QStringLiteral("shops")};
        QTest::newRow("news slow") << QStringLiteral("/app_mobile/xml/ita/news.xml")
                                   << QStringList{QStringLiteral("shops"), QStringLiteral("news")};
    }
    void requestsInFlightEachCompleteToTheirOwnHandler()
    {
        QFETCH(QString, slow);
        QFETCH(QStringList, order);
        goOnline();
        // The delayed document is asked for first in one row and second in the other, so the order
        // of the events has to follow the answers and not the calls.
        m_server->setFault(slow, QStringLiteral("delay:400"));
        QStringList events;
        connect(data(), &DataManager::shopsLoaded, this, [&events] { events << QStringLiteral("shops"); });
        connect(data(), &DataManager::newsLoaded, this, [&events] { events << QStringLiteral("news"); });
        data()->getShops();
        data()->getNews();
        // The handlers are waited for, not the network's replies: a load that fails falls back on a
        // copy with a reply of its own, and the order is what is compared.
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 2, 30000);
        QCOMPARE(events, order);
        QCOMPARE(data()->shops().size(), 2);
        QCOMPARE(ContentReader::text(data()->news()[0], QStringLiteral("title")), QStringLiteral("Server ita news"));
        // Two requests of one kind both complete.
        events.clear();
        // Requests of one kind are not merged: each raises the event, and the later result
        // replaces the earlier, so there are two categories and not four.
        data()->getShops();
        data()->getShops();
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 2, 30000);
        QCOMPARE(events, (QStringList{QStringLiteral("shops"), QStringLiteral("shops")}));
        QCOMPARE(data()->shops().size(), 2);
    }

    // An online load whose answer is unusable completes with the stored copy, else the packaged one,
    // as an offline load would; the stored copy is not written from it.
    void failedOnlineLoadsFallBack_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("stored");
        // Each fault spoils the load at another point: by the status, by the connection, by the
        // body or by the time taken. Every one is tried with and without a stored copy, which
        // makes ten rows.
        const QList<QPair<const char *, QString>> faults = {
            {"error status", QStringLiteral("500")},       {"not found", QStringLiteral("404")},
            {"dropped connection", QStringLiteral("drop")}, {"malformed body", QStringLiteral("malformed")},
            {"time-out", QStringLiteral("delay:5000")},
        };
        for (const auto &[name, fault] : faults) {
            QTest::addRow("%s, stored copy", name) << fault << true;
            QTest::addRow("%s, packaged copy", name) << fault << false;
        }
    }
    void failedOnlineLoadsFallBack()
    {
        QFETCH(QString, fault);
        QFETCH(bool, stored);
        // Far below the 5000 ms of the time-out row, so the request is given up long before the
        // server would answer.
        data()->setRequestTimeout(300);
        if (stored) {
            writeStored(QStringLiteral("ita"), QStringLiteral("stores.xml"));
            writeStored(QStringLiteral("ita"), QStringLiteral("news.xml"));
        }
        goOnline();
        // setFault reports whether it accepted the fault. The check keeps a misspelt fault from
        // leaving the server healthy and the row meaningless.
        for (const QString &file : {QStringLiteral("stores.xml"), QStringLiteral("news.xml")})
            QVERIFY(m_server->setFault(QStringLiteral("/app_mobile/xml/ita/") + file, fault));
        QSignalSpy shops(data(), &DataManager::shopsLoaded);
        QSignalSpy news(data(), &DataManager::newsLoaded);
        QSignalSpy unavailable(data(), &DataManager::unavailable);
        data()->getShops();
        data()->getNews();
        // Two requests to the server fail, and each is followed by the read of a local copy, which
        // counts as a request too.
        waitForRequests(4);
        QCOMPARE(shops.count(), 1);
        QCOMPARE(news.count(), 1);
        QCOMPARE(unavailable.count(), 0);
        QCOMPARE(ContentReader::text(data()->news()[0], QStringLiteral("title")),
                 stored ? QStringLiteral("Stored") : QStringLiteral("Packaged ita news"));
        QCOMPARE(shown(DataManager::Feed::Shops).startsWith(QStringLiteral("Stored")), stored);
        QVERIFY(!data()->fromServer(QStringLiteral("shops")));
        QVERIFY(!data()->fromServer(QStringLiteral("news")));
        // A failed answer must leave the storage as it was: the old copy byte for byte, or no copy
        // where there was none.
        for (const QString &file : {QStringLiteral("stores.xml"), QStringLiteral("news.xml")}) {
            if (stored)
                QCOMPARE(readFile(cachePath(QStringLiteral("ita"), file)), STORED_DOCUMENT);
            else
                QVERIFY(!QFile::exists(cachePath(QStringLiteral("ita"), file)));
        }

        // A later request of the same kind starts afresh (with a stored copy, shown first).
        m_server->clearFaults();
        data()->getShops();
        // Waits for the state and not for an event, because an event may come first for the stored
        // copy, while fromServer is still false.
        QTRY_VERIFY(data()->fromServer(QStringLiteral("shops")));
        QVERIFY(readFile(cachePath(QStringLiteral("ita"), QStringLiteral("stores.xml"))).contains("server ita"));
    }

    // No usable document anywhere: the feed's event gives way to unavailable, the result keeps its
    // value, and a lookup that waited for the combined directory is dropped, not answered later.
    void nothingToShowIsUnavailable()
    {
        data()->setRequestTimeout(300);
        goOnline();
        QSignalSpy shops(data(), &DataManager::shopsLoaded);
        data()->getShops();
        QVERIFY(shops.wait());
        // Taken after a load that worked, so there is a result that could get lost. Two
        // QDomElements are equal when they refer to the same node, so the later comparison shows
        // that this very result was kept.
        const QList<QDomElement> before = data()->shops();
        // Three sources have to be closed one by one: the packaged folder here, the copy that the
        // load above has just stored, and the server's answers for both documents.
        m_sandbox->values.packagedDir = m_sandbox->storage.path() + QStringLiteral("/nothing-here");
        Settings::set(m_sandbox->values);
        QDir(QDir(Settings::storageDir()).filePath(QStringLiteral("local"))).removeRecursively();
        for (const QString &file : {QStringLiteral("stores.xml"), QStringLiteral("ristorante.xml")})
            m_server->setFault(QStringLiteral("/app_mobile/xml/ita/") + file, QStringLiteral("500"));

        QSignalSpy unavailable(data(), &DataManager::unavailable);
        QSignalSpy found(data(), &DataManager::shopFound);
        data()->getShops();
        // This lookup needs the combined directory, so its failed load is the one reported as
        // "all" below.
        data()->findShop(QStringLiteral("T77"));
        QTRY_COMPARE(unavailable.count(), 2);
        QCOMPARE(unavailable[0].first().toString(), QStringLiteral("shops"));
        QCOMPARE(unavailable[1].first().toString(), QStringLiteral("all"));
        QCOMPARE(shops.count(), 1);
        QCOMPARE(data()->shops(), before);
        QCOMPARE(found.count(), 0);

        // Asked again once the server answers: one answer, to the lookup asked now.
        m_server->clearFaults();
        // Requests are counted from the start of the test, so the ones already finished are taken
        // as the base. The new lookup adds two, the stores and the restaurants.
        const int finished = int(m_finished->count());
        data()->findShop(QStringLiteral("T12"));
        waitForRequests(finished + 2);
        // One answer and the id of store 12 show that the dropped lookup for T77 did not come back
        // with the new load.
        QCOMPARE(found.count(), 1);
        QCOMPARE(data()->currentShop().attribute(QStringLiteral("id")), QStringLiteral("12"));
    }

    // News read from a local copy before the first report of a connection are loaded again from the
    // server at that report, once.
    void newsFromTheServerAtTheFirstReport()
    {
        QSignalSpy news(data(), &DataManager::newsLoaded);
        data()->getNews();
        QVERIFY(news.wait());
        QVERIFY(!data()->fromServer(QStringLiteral("news")));
        goOnline();
        // Nothing was asked for between the report and this wait; the report itself starts the
        // load.
        QVERIFY(news.wait());
        QCOMPARE(ContentReader::text(data()->news()[0], QStringLiteral("title")), QStringLiteral("Server ita news"));
        QVERIFY(data()->fromServer(QStringLiteral("news")));
        QVERIFY(readFile(cachePath(QStringLiteral("ita"), QStringLiteral("news.xml"))).contains("Server ita news"));
        // A later report asks for nothing: a request started then would be in before this one.
        goOffline();
        goOnline();
        // The shops act as a marker: news asked for at the second report would have been requested
        // before them.
        QSignalSpy shops(data(), &DataManager::shopsLoaded);
        data()->getShops();
        QVERIFY(shops.wait());
        QCOMPARE(news.count(), 2);
        QCOMPARE(m_server->requestCount(QStringLiteral("/app_mobile/xml/ita/news.xml")), 1);
    }

    // Asked offline, completed after the first report of a connection: the packaged news are not
    // what the server sent, and are not stored as if they were (nor is the fallback of the server
    // request that the report starts).
    void packagedNewsCompletingOnlineAreNotStored()
    {
        m_server->setFault(QStringLiteral("/app_mobile/xml/ita/news.xml"), QStringLiteral("500"));
        QSignalSpy news(data(), &DataManager::newsLoaded);
        data()->getNews();
        // Called without going back to the event loop, so the read started above can't have
        // completed yet. It ends when the session is already online, which is the case under test.
        goOnline();
        // The first event is the packaged copy asked for offline, the second the fallback after
        // the server's status 500.
        QTRY_COMPARE(news.count(), 2);
        QCOMPARE(m_server->requestCount(QStringLiteral("/app_mobile/xml/ita/news.xml")), 1);
        QCOMPARE(ContentReader::text(data()->news()[0], QStringLiteral("title")), QStringLiteral("Packaged ita news"));
        QVERIFY(!QFileInfo::exists(QDir(Settings::storageDir()).filePath(QStringLiteral("local"))));
    }

    void missingPackagedCopyCompletesNothing()
    {
        m_sandbox->values.packagedDir = m_sandbox->storage.path() + QStringLiteral("/nothing-here");
        Settings::set(m_sandbox->values);
        QSignalSpy shops(data(), &DataManager::shopsLoaded);
        QSignalSpy photos(data(), &DataManager::photosLoaded);
        QSignalSpy park(data(), &DataManager::parkLoaded);
        QSignalSpy unavailable(data(), &DataManager::unavailable);
        data()->getShops();
        data()->getPhotos();
        data()->getPark();
        // One read of a missing local file for each feed. A load that was started offline does not
        // go on to the server when its copy is missing.
        waitForRequests(3);
        QCOMPARE(shops.count() + photos.count() + park.count(), 0);
        QStringList names;
        for (const QList<QVariant> &args : unavailable)
            names << args.first().toString();
        // The three loads are independent and may end in any order, so the names are sorted before
        // they are compared.
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("park"), QStringLiteral("photos"), QStringLiteral("shops")}));
        QVERIFY(!QFileInfo::exists(QDir(Settings::storageDir()).filePath(QStringLiteral("local"))));
    }

    void galleryPositionsReplaceTheDocumentsIndex()
    {
        goOnline();
        QSignalSpy photos(data(), &DataManager::photosLoaded);
        data()->getPhotos();
        QVERIFY(photos.wait());
        // The fixture holds an index of 3, none, two of 0, and 1.
        QCOMPARE(data()->photos().size(), 4);
        // The position in the list decides: each item has exactly one index child, counted from 0.
        // An item without one gets it, an old value is replaced, and the duplicates end up with
        // different numbers.
        for (qsizetype i = 0; i < data()->photos().size(); ++i) {
            const QDomElement item = data()->photos()[i];
            QCOMPARE(ContentReader::children(item, QStringLiteral("index")).size(), 1);
            QCOMPARE(ContentReader::text(item, QStringLiteral("index")), QString::number(i));
        }
        QCOMPARE(ContentReader::text(data()->photos()[2], QStringLiteral("thumb")), m_server->origin() + QStringLiteral("/g/t3.jpg"));
        QVERIFY(QFile::exists(cachePath(QStringLiteral("ita"), QStringLiteral("gallery.xml"))));
    }

    void textPagesDecodedByTheirDeclaration()
    {
        goOnline();
        QSignalSpy info(data(), &DataManager::infoLoaded);
        data()->getInfo();
        QVERIFY(info.wait());
        const QString body = QStringLiteral("Lunedì-Venerdì: 9-21, caffè aperto");
        QCOMPARE(data()->info().size(), 2);
        // The attributes of the element stay readable beside its text.
        QCOMPARE(data()->info()[0].attribute(QStringLiteral("size")), QStringLiteral("40"));
        QCOMPARE(data()->info()[0].attribute(QStringLiteral("color")), QStringLiteral("0x7E1325"));
        QCOMPARE(data()->info()[1].text(), body);
        // The stored copy is UTF-8 and says so: it reads back to the same text.
        const auto stored = ContentReader::parse(readFile(cachePath(QStringLiteral("ita"), QStringLiteral("info.xml"))));
        QVERIFY(stored);
        QCOMPARE(stored->encoding, QStringLiteral("UTF-8"));
        // The accented letters survive being decoded, written as UTF-8 and parsed again, so the
        // declaration in the stored copy matches its bytes.
        QCOMPARE(ContentReader::children(stored->root(), QStringLiteral("text"))[1].text(), body);
    }

    void packagedOnlyDocumentsIgnoreConnectivity()
    {
        goOnline();
        QSignalSpy park(data(), &DataManager::parkLoaded);
        QSignalSpy gifts(data(), &DataManager::giftListLoaded);
        SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
        data()->getPark();
        data()->getGiftLists();
        // The two requests are the reads of the packaged files.
        waitForRequests(2);
        QCOMPARE(park.count(), 1);
        QCOMPARE(gifts.count(), 1);
        QCOMPARE(data()->park()[0].attribute(QStringLiteral("codice")), QStringLiteral("0x8200ab"));
        // Elements that repeat under one parent are returned as a list in document order.
        QCOMPARE(ContentReader::texts(data()->park()[0].firstChildElement().firstChildElement(QStringLiteral("park")),
                                      QStringLiteral("sel")),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(ContentReader::text(data()->giftLists()[0], QStringLiteral("name")), QStringLiteral("Natale"));
        QCOMPARE(m_server->requestCount(QStringLiteral("/")), 0);
        QVERIFY(!QFileInfo::exists(QDir(Settings::storageDir()).filePath(QStringLiteral("local"))));
    }

    void tickets()
    {
        QSignalSpy loaded(data(), &DataManager::ticketsLoaded);
        data()->getTickets();
        // Checked without a wait: tickets come from local storage, and the signal is raised inside
        // the call, even when there are none.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(data()->tickets(), QVariantList());
        QJsonObject ticket{{QStringLiteral("description"), QStringLiteral("scarpe")}};
        // Written with the store name and key that ReceiptStore defines, in the data folder of the
        // sandbox. The same ticket is put in twice, and both must be listed, as equal entries are
        // not merged.
        KeyValueStore(Settings::folders().data, ReceiptStore::STORE).setValue(ReceiptStore::KEY, QJsonArray{ticket, ticket});
        // Asking again reads the storage afresh, so what was written since the first call shows
        // up.
        data()->getTickets();
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(data()->tickets().size(), 2);
        QCOMPARE(data()->tickets()[0].toMap().value(QStringLiteral("description")).toString(), QStringLiteral("scarpe"));
    }
};

QTEST_GUILESS_MAIN(TestDataManager)
#include "tst_datamanager.moc"
