// The feeds and pictures against a server that misbehaves as real hosts and networks do: every
// request ends within its deadline (a trickled body, a stalled huge one, a redirect elsewhere, an
// empty directory), with the stored or packaged content shown and the stored copy unchanged; the
// stored copy shown at once and refreshed by a conditional request; an answer in an old language
// dropped; pictures capped, kept in a disk cache and taken only from allowed hosts.
#include "ContentServer.h"
#include "TestSupport.h"
#include "foundation/Network.h"
#include "content/ContentReader.h"
#include "content/DataManager.h"
#include "content/DocumentFeed.h"
#include "content/ImageRule.h"
#include "content/PictureAccess.h"
#include "session/SessionManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString FIXTURES = QStringLiteral(VENDOLO_FIXTURES_DIR "/content");
const QString STORES = QStringLiteral("/app_mobile/xml/ita/stores.xml");
const QString NEWS = QStringLiteral("/app_mobile/xml/ita/news.xml");

// A stored copy no server or packaged document could be taken for.
const QByteArray STORED = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><data>"
                          "<category id=\"9\" name=\"Stored\"><shop id=\"1\"><name>Stored</name></shop></category>"
                          "<item><title>Stored</title></item></data>";

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString copyPath(const QString &file)
{
    return QDir(Settings::storageDir()).filePath(QStringLiteral("local/xml/ita/") + file);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The first title or name a feed shows.
QString firstShown(DataManager::Feed feed)
{
    const QVariantList results = DataManager::instance()->results(feed);
    if (results.isEmpty())
        return {};
    const QDomElement e = results.first().value<ContentElement>().element();
    return feed == DataManager::Feed::Shops ? ContentReader::text(e.firstChildElement(), QStringLiteral("name"))
                                            : ContentReader::text(e, QStringLiteral("title"));
}

// The bytes of a picture loaded through that access, empty when the load failed.
QByteArray loadPicture(PictureAccess &access, const QUrl &url)
{
    QNetworkReply *reply = access.get(QNetworkRequest(url));
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        done.wait(10000);
    const QByteArray bytes = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return bytes;
}

} // namespace

class TestHosting : public QObject
{
    Q_OBJECT
    std::unique_ptr<ContentServer> m_server;
    std::unique_ptr<ContentServer> m_other; // a second host, on another port
    std::unique_ptr<TestSupport::Sandbox> m_sandbox;
    QNetworkAccessManager *m_network = nullptr;
    std::unique_ptr<QSignalSpy> m_finished;

    static DataManager *data() { return DataManager::instance(); }
    static void goOnline() { SessionManager::instance()->reportStatus(QStringLiteral("Service.available")); }
    static void goOffline() { SessionManager::instance()->reportStatus(QStringLiteral("Service.unavailable")); }

private slots:
    void init()
    {
        TestSupport::failOnAnyWarning();
        m_server = std::make_unique<ContentServer>(FIXTURES + QStringLiteral("/server"));
        QVERIFY(m_server->start() != 0);
        m_other = std::make_unique<ContentServer>(FIXTURES + QStringLiteral("/server"));
        QVERIFY(m_other->start() != 0);
        m_sandbox = std::make_unique<TestSupport::Sandbox>(m_server->origin());
        m_sandbox->values.packagedDir = FIXTURES + QStringLiteral("/packaged");
        Settings::set(m_sandbox->values);
        DataManager::resetInstance();
        m_network = new QNetworkAccessManager(this);
        Network::setManager(m_network);
        m_finished = std::make_unique<QSignalSpy>(m_network, &QNetworkAccessManager::finished);
        SessionManager::instance()->setSessionLanguage(QStringLiteral("ita"));
    }
    void cleanup()
    {
        DataManager::resetInstance();
        m_finished.reset();
        Network::setManager(nullptr);
        delete m_network;
        m_network = nullptr;
        m_sandbox.reset();
        m_server.reset();
        m_other.reset();
        PictureAccess::setCacheFolder(QString());
        PictureAccess::setOnline(true);
    }

    // Each way a server can keep or spoil a document: the load ends within the deadline (here
    // 1.5 s; a trickle of a byte a second never idles long enough for the old inactivity timer),
    // the stored copy (or, with none, the packaged one) is what the screen shows, and the stored
    // copy is not touched.
    void everyFaultEndsWithTheLocalCopy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("stored");
        const QList<QPair<const char *, QString>> faults = {
            {"trickle, true length", QStringLiteral("trickle:1000")},
            {"huge announced length", QStringLiteral("huge")},
            {"empty directory", QStringLiteral("empty")},
            {"redirect to another port", QStringLiteral("redirect:%1")},
            {"304 without validators asked", QStringLiteral("304")},
        };
        for (const auto &[name, fault] : faults) {
            QTest::addRow("%s, stored copy", name) << fault << true;
            QTest::addRow("%s, packaged copy", name) << fault << false;
        }
    }
    void everyFaultEndsWithTheLocalCopy()
    {
        QFETCH(QString, fault);
        QFETCH(bool, stored);
        data()->setRequestTimeout(1500);
        if (stored)
            writeFile(copyPath(QStringLiteral("stores.xml")), STORED);
        goOnline();
        QVERIFY(m_server->setFault(STORES, fault.contains(QLatin1String("%1")) ? fault.arg(m_other->port()) : fault));
        QSignalSpy shops(data(), &DataManager::shopsLoaded);
        QSignalSpy unavailable(data(), &DataManager::unavailable);
        data()->getShops();
        // The server's request and the local ones have all ended, well before a test time-out.
        QTRY_VERIFY_WITH_TIMEOUT(m_finished->count() >= 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shops.count(), 1, 10000);
        QCOMPARE(unavailable.count(), 0);
        QCOMPARE(firstShown(DataManager::Feed::Shops), stored ? QStringLiteral("Stored") : QStringLiteral("Oasi"));
        QVERIFY(!data()->fromServer(QStringLiteral("shops")));
        if (stored)
            QCOMPARE(readFile(copyPath(QStringLiteral("stores.xml"))), STORED);
        else
            QVERIFY(!QFile::exists(copyPath(QStringLiteral("stores.xml"))));
        // The other host is never asked.
        QCOMPARE(m_other->requestCount(STORES), 0);
    }

    // A redirect within the origin is followed, and its document is the server's.
    void aRedirectWithinTheOriginIsFollowed()
    {
        goOnline();
        QVERIFY(m_server->setFault(STORES, QStringLiteral("redirect:/app_mobile/xml/eng/stores.xml")));
        QSignalSpy shops(data(), &DataManager::shopsLoaded);
        data()->getShops();
        QTRY_VERIFY_WITH_TIMEOUT(data()->fromServer(QStringLiteral("shops")), 10000);
        QCOMPARE(m_server->requestCount(QStringLiteral("/app_mobile/xml/eng/stores.xml")), 1);
        QVERIFY(readFile(copyPath(QStringLiteral("stores.xml"))).contains("server eng"));
    }

    // An announced length over the cap ends the request when the headers arrive, not at the
    // deadline: with a 60 s deadline the load is over within seconds.
    void anAnnouncedLengthOverTheCapEndsAtTheHeaders()
    {
        data()->setRequestTimeout(60000);
        goOnline();
        QVERIFY(m_server->setFault(STORES, QStringLiteral("huge")));
        QSignalSpy shops(data(), &DataManager::shopsLoaded);
        data()->getShops();
        QTRY_COMPARE_WITH_TIMEOUT(shops.count(), 1, 10000);
        QCOMPARE(firstShown(DataManager::Feed::Shops), QStringLiteral("Oasi"));
    }

    // A news document with no items is the server's truth: taken and stored. A directory whose
    // categories or records lack their names keeps the rest.
    void emptyNewsIsTakenAndNamelessRecordsAreDropped()
    {
        writeFile(copyPath(QStringLiteral("news.xml")), STORED);
        goOnline();
        QVERIFY(m_server->setFault(NEWS, QStringLiteral("empty")));
        QSignalSpy news(data(), &DataManager::newsLoaded);
        data()->getNews();
        QTRY_VERIFY_WITH_TIMEOUT(data()->fromServer(QStringLiteral("news")), 10000);
        QVERIFY(data()->news().isEmpty());
        QVERIFY(!readFile(copyPath(QStringLiteral("news.xml"))).contains("Stored"));

        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<data><category name=''><shop><name>A</name></shop></category>"
                                              "<category name='Kept'><shop><name> </name></shop><shop><name>B</name>"
                                              "</shop></category></data>")));
        QVERIFY(DocumentFeed::pruneDirectory(doc.documentElement(), QStringLiteral("category")));
        const QList<QDomElement> categories = ContentReader::children(doc.documentElement(), QStringLiteral("category"));
        QCOMPARE(categories.size(), 1);
        QCOMPARE(ContentReader::children(categories.first(), QStringLiteral("shop")).size(), 1);
        QVERIFY(doc.setContent(QStringLiteral("<data><category><shop><name>A</name></shop></category></data>")));
        QVERIFY(!DocumentFeed::pruneDirectory(doc.documentElement(), QStringLiteral("category")));
    }

    // The stored copy is shown before the server answers; the server's different document
    // completes the feed again; the same document (a 304) does not, and counts as the server's.
    void theStoredCopyComesAtOnceAndIsRefreshed()
    {
        goOnline();
        QSignalSpy news(data(), &DataManager::newsLoaded);
        data()->getNews();
        QTRY_VERIFY_WITH_TIMEOUT(data()->fromServer(QStringLiteral("news")), 10000);
        const QByteArray copy = readFile(copyPath(QStringLiteral("news.xml")));
        QVERIFY(copy.contains("Server ita news"));
        QVERIFY(readFile(QDir(Settings::storageDir()).filePath(DocumentFeed::validatorsPath(QStringLiteral("local/xml/ita/news.xml"))))
                    .startsWith("If-None-Match: \""));

        // The same document again: asked with its validator, answered 304, not announced twice.
        DataManager::resetInstance();
        QSignalSpy again(data(), &DataManager::newsLoaded);
        QVERIFY(m_server->setFault(NEWS, QStringLiteral("delay:1500")));
        data()->getNews();
        QTRY_COMPARE_WITH_TIMEOUT(again.count(), 1, 1000); // the stored copy, before the server
        QVERIFY(!data()->fromServer(QStringLiteral("news")));
        QTRY_VERIFY_WITH_TIMEOUT(data()->fromServer(QStringLiteral("news")), 10000);
        QCOMPARE(m_server->notModifiedCount(), 1);
        QCOMPARE(again.count(), 1);
        QCOMPARE(readFile(copyPath(QStringLiteral("news.xml"))), copy);

        // A copy that differs from the server's document only between its rows: the server's is
        // stored, and the rows on screen are not replaced.
        QByteArray spaced = copy;
        spaced.replace("<data>", "<data>\n  <!-- an older copy -->\n");
        QVERIFY(spaced != copy);
        writeFile(copyPath(QStringLiteral("news.xml")), spaced);
        QVERIFY(QFile::remove(QDir(Settings::storageDir()).filePath(DocumentFeed::validatorsPath(QStringLiteral("local/xml/ita/news.xml")))));
        DataManager::resetInstance();
        QSignalSpy same(data(), &DataManager::newsLoaded);
        data()->getNews();
        QTRY_VERIFY_WITH_TIMEOUT(data()->fromServer(QStringLiteral("news")), 10000);
        QCOMPARE(same.count(), 1);
        QCOMPARE(readFile(copyPath(QStringLiteral("news.xml"))), copy);

        // A different stored copy: the server's document replaces it on screen and on disk.
        writeFile(copyPath(QStringLiteral("news.xml")), STORED);
        QVERIFY(QFile::remove(QDir(Settings::storageDir()).filePath(DocumentFeed::validatorsPath(QStringLiteral("local/xml/ita/news.xml")))));
        DataManager::resetInstance();
        QSignalSpy changed(data(), &DataManager::newsLoaded);
        data()->getNews();
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 1000);
        QCOMPARE(firstShown(DataManager::Feed::News), QStringLiteral("Stored"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 10000);
        QVERIFY(firstShown(DataManager::Feed::News) != QStringLiteral("Stored"));
        QVERIFY(data()->fromServer(QStringLiteral("news")));
        QCOMPARE(readFile(copyPath(QStringLiteral("news.xml"))), copy);
    }

    // Validators that are too long or not header text are never sent; a 304 without a stored
    // copy is a failed load.
    void validatorsAreBoundedAnd304NeedsACopy()
    {
        writeFile(copyPath(QStringLiteral("news.xml")), STORED);
        const QString validators = QDir(Settings::storageDir()).filePath(DocumentFeed::validatorsPath(QStringLiteral("local/xml/ita/news.xml")));
        goOnline();
        for (const QByteArray &bad : {"If-None-Match: \"" + QByteArray(DocumentFeed::MAX_VALIDATOR_BYTES, 'x') + "\"\n",
                                      QByteArray("If-None-Match: \"a\x01\"\n")}) {
            writeFile(validators, bad);
            DataManager::resetInstance();
            data()->getNews();
            QTRY_VERIFY_WITH_TIMEOUT(data()->fromServer(QStringLiteral("news")), 10000);
            QCOMPARE(m_server->notModifiedCount(), 0);
        }

        QFile::remove(copyPath(QStringLiteral("news.xml")));
        DataManager::resetInstance();
        QVERIFY(m_server->setFault(NEWS, QStringLiteral("304")));
        QSignalSpy news(data(), &DataManager::newsLoaded);
        data()->getNews();
        QTRY_COMPARE_WITH_TIMEOUT(news.count(), 1, 10000);
        QVERIFY(!data()->fromServer(QStringLiteral("news")));
        QCOMPARE(firstShown(DataManager::Feed::News), QStringLiteral("Packaged ita news"));
    }

    // A completion asked in Italian that lands after the switch to English is dropped.
    void aLateAnswerInTheOldLanguageIsDropped()
    {
        goOnline();
        QVERIFY(m_server->setFault(NEWS, QStringLiteral("delay:800")));
        QSignalSpy news(data(), &DataManager::newsLoaded);
        data()->getNews();
        SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
        data()->getNews();
        QTRY_COMPARE_WITH_TIMEOUT(news.count(), 1, 10000);
        const QString english = firstShown(DataManager::Feed::News);
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestCount(NEWS) == 1 && m_finished->count() >= 2, 10000);
        QTest::qWait(1200); // the Italian answer has come and gone
        QCOMPARE(news.count(), 1);
        QCOMPARE(firstShown(DataManager::Feed::News), english);
        QVERIFY(!english.contains(QLatin1String("ita")));
    }

    // Pictures: only from allowed hosts, capped at the headers, kept in the disk cache, shown
    // from it offline, and a cache that cannot be written never fails a load.
    void picturesAreCappedCachedAndFromAllowedHostsOnly()
    {
        QTemporaryDir tree;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("media"))));
        QVERIFY(image.save(tree.filePath(QStringLiteral("media/p.png"))));
        auto pictures = std::make_unique<ContentServer>(tree.path());
        QVERIFY(pictures->start() != 0);
        ContentServer cdn(tree.path());
        QVERIFY(cdn.start(QHostAddress(QStringLiteral("127.0.0.2"))) != 0);
        m_sandbox->values.origin = pictures->origin();
        m_sandbox->values.pictureHosts = QStringLiteral(" 127.0.0.3 ,127.0.0.2");
        Settings::set(m_sandbox->values);
        QTemporaryDir cache;
        PictureAccess::setCacheFolder(cache.filePath(QStringLiteral("pictures")));
        PictureAccess access;
        const auto load = [&access](const QUrl &url) { return loadPicture(access, url); };
        const QUrl own(pictures->origin() + QStringLiteral("/media/p.png"));
        QVERIFY(!load(own).isEmpty());
        QVERIFY(!load(QUrl(cdn.origin() + QStringLiteral("/media/p.png"))).isEmpty());
        // Another host, and a redirect to it, are refused.
        m_sandbox->values.pictureHosts.clear();
        Settings::set(m_sandbox->values);
        QVERIFY(load(QUrl(cdn.origin() + QStringLiteral("/media/p.png"))).isEmpty());
        QVERIFY(pictures->setFault(QStringLiteral("/media/q.png"), QStringLiteral("redirect:%1").arg(m_other->port())));
        QVERIFY(load(QUrl(pictures->origin() + QStringLiteral("/media/q.png"))).isEmpty());
        // A length over the cap is refused at the headers.
        QVERIFY(pictures->setFault(QStringLiteral("/media/huge.png"), QStringLiteral("huge")));
        QVERIFY(load(QUrl(pictures->origin() + QStringLiteral("/media/huge.png"))).isEmpty());

        // Seen online, shown offline from the cache, as the picture rule says.
        QVERIFY(PictureAccess::isCached(own));
        PictureAccess::setOnline(false);
        pictures.reset();
        QVERIFY(!load(own).isEmpty());
        QCOMPARE(ImageRule::source(own.toString(), ImageRule::Kind::Gallery, false), own);

        // A corrupt cache: every kept file overwritten with junk; the picture comes from the
        // network again.
        {
            ContentServer fresh(tree.path());
            QVERIFY(fresh.start() != 0);
            m_sandbox->values.origin = fresh.origin();
            Settings::set(m_sandbox->values);
            PictureAccess::setOnline(true);
            const QUrl url(fresh.origin() + QStringLiteral("/media/p.png"));
            QVERIFY(!load(url).isEmpty());
            QDirIterator kept(cache.filePath(QStringLiteral("pictures")), QDir::Files, QDirIterator::Subdirectories);
            int corrupted = 0;
            while (kept.hasNext()) {
                writeFile(kept.next(), "junk");
                ++corrupted;
            }
            QVERIFY(corrupted > 0);
            PictureAccess afterwards;
            QNetworkReply *reply = afterwards.get(QNetworkRequest(url));
            QSignalSpy done(reply, &QNetworkReply::finished);
            QVERIFY(done.wait(10000));
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(reply->readAll(), readFile(tree.filePath(QStringLiteral("media/p.png"))));
            delete reply;
        }

        // A file where the cache folder should be: loads still succeed, uncached.
        PictureAccess::setOnline(true);
        ContentServer again(tree.path());
        QVERIFY(again.start() != 0);
        m_sandbox->values.origin = again.origin();
        Settings::set(m_sandbox->values);
        writeFile(cache.filePath(QStringLiteral("blocked")), "not a folder");
        PictureAccess::setCacheFolder(cache.filePath(QStringLiteral("blocked")));
        PictureAccess uncached;
        QNetworkReply *reply = uncached.get(QNetworkRequest(QUrl(again.origin() + QStringLiteral("/media/p.png"))));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(!reply->readAll().isEmpty());
        delete reply;
    }

    // A picture's 2× or 3× copy comes from its host when the host has it; when it does not (a 404,
    // a 500, a dropped connection), the answer is the picture itself, and a host that answered
    // without the copy is asked for no copy again.
    void missingCopyGivesThePicture_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("404") << QString() << true;
        QTest::newRow("500") << QStringLiteral("500") << true;
        QTest::newRow("connection dropped") << QStringLiteral("drop") << false;
    }
    void missingCopyGivesThePicture()
    {
        QFETCH(QString, fault);
        QFETCH(bool, remembered);
        PictureAccess::forgetMissingCopies();
        QTemporaryDir tree;
        QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("media"))));
        const auto picture = [&tree](const QString &name, int side, Qt::GlobalColor colour) {
            QImage image(side, side, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(tree.filePath(name)));
        };
        picture(QStringLiteral("media/p.png"), 8, Qt::red);
        picture(QStringLiteral("media/r.png"), 8, Qt::green);
        picture(QStringLiteral("media/r@2x.png"), 16, Qt::blue);
        // With a fault, the host has the copy but fails to give it.
        if (!fault.isEmpty())
            picture(QStringLiteral("media/p@2x.png"), 16, Qt::blue);
        // The fixture tree's pictures, from the test's server.
        m_server = std::make_unique<ContentServer>(tree.path());
        QVERIFY(m_server->start() != 0);
        if (!fault.isEmpty())
            QVERIFY(m_server->setFault(QStringLiteral("/media/p@2x.png"), fault));
        m_sandbox->values.origin = m_server->origin();
        Settings::set(m_sandbox->values);
        PictureAccess access;
        const auto load = [&access](const QUrl &url) { return loadPicture(access, url); };
        const QString origin = m_server->origin();
        QCOMPARE(load(QUrl(origin + QStringLiteral("/media/r@2x.png"))), readFile(tree.filePath(QStringLiteral("media/r@2x.png"))));
        QVERIFY(!PictureAccess::lacksCopies(QUrl(origin)));
        QCOMPARE(load(QUrl(origin + QStringLiteral("/media/p@2x.png"))), readFile(tree.filePath(QStringLiteral("media/p.png"))));
        QCOMPARE(m_server->requestCount(QStringLiteral("/media/p.png")), 1);
        QCOMPARE(PictureAccess::lacksCopies(QUrl(origin)), remembered);
        // The rule asks that host for no copy once it lacked one.
        goOnline();
        const QUrl own(origin + QStringLiteral("/media/r.png"));
        QCOMPARE(ImageRule::instance()->sharpSource(own, 64, 64, true, 8, 8),
                 remembered ? own : QUrl(origin + QStringLiteral("/media/r@3x.png")));
        // Neither the copy nor the picture: the load fails.
        QVERIFY(load(QUrl(origin + QStringLiteral("/media/none@2x.png"))).isEmpty());
        PictureAccess::forgetMissingCopies();
    }
};

QTEST_GUILESS_MAIN(TestHosting)
#include "tst_hosting.moc"
