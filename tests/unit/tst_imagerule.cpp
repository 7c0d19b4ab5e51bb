// Where pictures load from: the three forms of the rule online and offline, the stored and packaged
// copies, addresses from the server that must not reach outside "local"; and the stored documents.
#include "TestSupport.h"
#include "storage/FileManager.h"
#include "content/ImageRule.h"
#include "session/SessionManager.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString ORIGIN = QStringLiteral("http://content.vendolo.example");

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("picture");
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestImageRule : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestSupport::Sandbox> m_sandbox;
    QTemporaryDir m_packaged;

    [[nodiscard]] QString packaged(const QString &relative) const { return QDir(m_packaged.path()).filePath(relative); }
    [[nodiscard]] QString stored(const QString &relative) const { return QDir(Settings::storageDir()).filePath(relative); }

private slots:
    void init()
    {
        TestSupport::failOnAnyWarning();
        m_sandbox = std::make_unique<TestSupport::Sandbox>(ORIGIN);
        m_sandbox->values.packagedDir = m_packaged.path();
        Settings::set(m_sandbox->values);
        QDir(m_packaged.path()).removeRecursively();
        QDir().mkpath(m_packaged.path());
    }
    void cleanup() { m_sandbox.reset(); }

    void newsPicture()
    {
        const QString address = ORIGIN + QStringLiteral("/wp-content/uploads/2013/04/news1.jpg");
        const QString relative = QStringLiteral("local/wp-content/uploads/2013/04/news1.jpg");
        ImageRule *rule = ImageRule::instance();
        // Neither copy: nothing to load offline.
        QCOMPARE(rule->newsSource(address), QUrl());
        touch(packaged(relative));
        QCOMPARE(rule->newsSource(address), QUrl::fromLocalFile(QFileInfo(packaged(relative)).canonicalFilePath()));
        touch(stored(relative));
        QCOMPARE(rule->newsSource(address), QUrl::fromLocalFile(QFileInfo(stored(relative)).canonicalFilePath()));
        // Connectivity is read at every call.
        SessionManager::instance()->reportStatus(QStringLiteral("Service.available"));
        QCOMPARE(rule->newsSource(address), QUrl(address));
        QCOMPARE(rule->newsSource(QString()), QUrl());
    }

    void logoWithSpaceAndApostrophe()
    {
        const QString address = ORIGIN + QStringLiteral("/wp-content/uploads/logos/L’Atelier di Gio/logo.png");
        const QString encoded = ORIGIN + QStringLiteral("/wp-content/uploads/logos/L%E2%80%99Atelier%20di%20Gio/logo.png");
        const QString onDisk = packaged(QStringLiteral("local/wp-content/uploads/logos/L’Atelier di Gio/logo.png"));
        touch(onDisk);
        // A stored copy is never used for store pictures.
        touch(stored(QStringLiteral("local/wp-content/uploads/logos/L’Atelier di Gio/logo.png")));
        QCOMPARE(ImageRule::source(address, ImageRule::Kind::Store, true).toString(QUrl::FullyEncoded), encoded);
        QCOMPARE(ImageRule::source(address, ImageRule::Kind::Store, false),
                 QUrl::fromLocalFile(QFileInfo(onDisk).canonicalFilePath()));

        // The packaged folder may also carry the encoded name as written.
        const QString other = ORIGIN + QStringLiteral("/wp-content/uploads/logos/Suola d’Oro/logo.png");
        const QString literal = packaged(QStringLiteral("local/wp-content/uploads/logos/Suola%20d%E2%80%99Oro/logo.png"));
        touch(literal);
        QCOMPARE(ImageRule::source(other, ImageRule::Kind::Store, false),
                 QUrl::fromLocalFile(QFileInfo(literal).canonicalFilePath()));
        // Encoded dots stay refused in either form.
        QCOMPARE(ImageRule::source(ORIGIN + QStringLiteral("/a/%2e%2e/%2e%2e/x.png"), ImageRule::Kind::Store, false), QUrl());
    }

    void galleryNeverFromStorage()
    {
        const QString address = ORIGIN + QStringLiteral("/g/t1.jpg");
        touch(stored(QStringLiteral("local/g/t1.jpg")));
        QCOMPARE(ImageRule::source(address, ImageRule::Kind::Gallery, false), QUrl());
        touch(packaged(QStringLiteral("local/g/t1.jpg")));
        QCOMPARE(ImageRule::source(address, ImageRule::Kind::Gallery, false),
                 QUrl::fromLocalFile(QFileInfo(packaged(QStringLiteral("local/g/t1.jpg"))).canonicalFilePath()));
        QCOMPARE(ImageRule::source(address, ImageRule::Kind::Gallery, true), QUrl(address));
    }

    void encodesWholeUri_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("reserved and marks kept")
            << QStringLiteral("http://h/a-b_c.d!~*'()/x;y,z?q=1&r=$+@#f")
            << QStringLiteral("http://h/a-b_c.d!~*'()/x;y,z?q=1&r=$+@#f");
        QTest::newRow("space") << QStringLiteral("http://h/a b") << QStringLiteral("http://h/a%20b");
        QTest::newRow("typographic apostrophe") << QStringLiteral("http://h/L’A") << QStringLiteral("http://h/L%E2%80%99A");
        QTest::newRow("accent") << QStringLiteral("http://h/caffè") << QStringLiteral("http://h/caff%C3%A8");
        QTest::newRow("percent") << QStringLiteral("http://h/100%") << QStringLiteral("http://h/100%25");
        QTest::newRow("others") << QStringLiteral("http://h/[a]{b}|\\^`\"<>")
                                << QStringLiteral("http://h/%5Ba%5D%7Bb%7D%7C%5C%5E%60%22%3C%3E");
    }
    void encodesWholeUri()
    {
        QFETCH(QString, address);
        QFETCH(QString, encoded);
        QCOMPARE(ImageRule::encodeUri(address), encoded);
    }

    void hostileAddressesGiveNoLocalSource_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("other host") << QStringLiteral("http://elsewhere.example/local/secret.png");
        QTest::newRow("origin as a prefix of another host") << ORIGIN + QStringLiteral(".evil.example/secret.png");
        QTest::newRow("origin with no path") << ORIGIN;
        QTest::newRow("dot dot") << ORIGIN + QStringLiteral("/../secret.png");
        QTest::newRow("dot dot deeper") << ORIGIN + QStringLiteral("/a/../../secret.png");
        QTest::newRow("encoded dots") << ORIGIN + QStringLiteral("/%2e%2e/secret.png");
        QTest::newRow("encoded dots, capitals") << ORIGIN + QStringLiteral("/a/%2E%2E/%2E%2e/secret.png");
        QTest::newRow("encoded slash") << ORIGIN + QStringLiteral("/..%2Fsecret.png");
        QTest::newRow("backslash") << ORIGIN + QStringLiteral("/..\\secret.png");
        QTest::newRow("encoded backslash") << ORIGIN + QStringLiteral("/..%5csecret.png");
        QTest::newRow("file url") << QStringLiteral("file:///etc/passwd");
        QTest::newRow("relative") << QStringLiteral("../secret.png");
    }
    void hostileAddressesGiveNoLocalSource()
    {
        QFETCH(QString, address);
        // A file just outside "local" in both directories, which no address may reach.
        touch(packaged(QStringLiteral("secret.png")));
        touch(stored(QStringLiteral("secret.png")));
        QVERIFY(ImageRule::localPath(address).isEmpty());
        for (const ImageRule::Kind kind : {ImageRule::Kind::News, ImageRule::Kind::Store, ImageRule::Kind::Gallery})
            QCOMPARE(ImageRule::source(address, kind, false), QUrl());
    }

    void onlineLoadsOnlyWebAddresses()
    {
        for (const QString &address : {QStringLiteral("file:///etc/passwd"), QStringLiteral("qrc:/x.png"),
                                       QStringLiteral("javascript:alert(1)"), QStringLiteral("/local/x.png")})
            for (const ImageRule::Kind kind : {ImageRule::Kind::News, ImageRule::Kind::Store, ImageRule::Kind::Gallery})
                QCOMPARE(ImageRule::source(address, kind, true), QUrl());
    }

    void linkOutOfThePackageIsNotFollowed()
    {
        touch(stored(QStringLiteral("outside.png")));
        QDir().mkpath(packaged(QStringLiteral("local/g")));
        QVERIFY(QFile::link(stored(QStringLiteral("outside.png")), packaged(QStringLiteral("local/g/link.png"))));
        QCOMPARE(ImageRule::source(ORIGIN + QStringLiteral("/g/link.png"), ImageRule::Kind::Gallery, false), QUrl());
    }

    void saveXmlWritesUtf8AndCreatesFolders()
    {
        const QString relative = QStringLiteral("local/xml/eng/info.xml");
        QVERIFY(!QFileInfo::exists(QFileInfo(stored(relative)).absolutePath()));
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding='ISO-8859-1'?>\n<data><text>caffè</text></data>\n");
        QVERIFY(FileManager::instance()->saveXML(relative, text));
        QVERIFY(FileManager::instance()->exists(relative));
        const QByteArray bytes = readAll(stored(relative));
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        // The copy says what it is, so it reads back as it was received.
        QCOMPARE(bytes, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data><text>caffè</text></data>\n").toUtf8());
        // Replaced, not appended to; no temporary file left beside it.
        QVERIFY(FileManager::instance()->saveXML(relative, QStringLiteral("<data/>")));
        QCOMPARE(readAll(stored(relative)), QByteArray("<data/>"));
        QCOMPARE(QDir(QFileInfo(stored(relative)).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("info.xml")});
    }
};

QTEST_GUILESS_MAIN(TestImageRule)
#include "tst_imagerule.moc"
