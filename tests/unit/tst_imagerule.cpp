// Where pictures load from: the three forms of the rule online and offline, the stored and packaged
// copies, addresses from the server that must not reach outside "local"; which of a picture's 1×,
// 2× and 3× copies is drawn, offline and online; and the stored documents.
#include "TestSupport.h"
#include "storage/FileManager.h"
#include "content/ImageRule.h"
#include "content/PictureAccess.h"
#include "content/PictureScale.h"
#include "session/SessionManager.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkDiskCache>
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

// A picture of that size, saved as a PNG (its size is read from its header).
void picture(const QString &path, QSize size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QVERIFY(image.save(path, "PNG"));
}

// The URL of the file as the rule gives it.
QUrl fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath());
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
    QTemporaryDir m_variants;
    QTemporaryDir m_cache;

    [[nodiscard]] QString packaged(const QString &relative) const { return QDir(m_packaged.path()).filePath(relative); }
    [[nodiscard]] QString stored(const QString &relative) const { return QDir(Settings::storageDir()).filePath(relative); }

private slots:
    void init()
    {
        TestSupport::failOnAnyWarning();
        m_sandbox = std::make_unique<TestSupport::Sandbox>(ORIGIN);
        m_sandbox->values.packagedDir = m_packaged.path();
        m_sandbox->values.pictureVariantsDir = m_variants.path();
        Settings::set(m_sandbox->values);
        for (const QTemporaryDir *dir : {&m_packaged, &m_variants, &m_cache}) {
            QDir(dir->path()).removeRecursively();
            QDir().mkpath(dir->path());
        }
        PictureAccess::forgetMissingCopies();
    }
    void cleanup()
    {
        PictureAccess::setCacheFolder(QString());
        m_sandbox.reset();
    }

    // Drawn size and the picture's own (1×) size → the copy drawn: the smallest drawn at no more
    // than 1.25× its pixels, else the largest there is.
    void chosenScale_data()
    {
        QTest::addColumn<QSizeF>("drawn");
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QList<int>>("available");
        QTest::addColumn<int>("scale");
        const QList<int> all{1, 2, 3};
        QTest::newRow("smaller than its pixels") << QSizeF(154, 80) << QSizeF(320, 160) << all << 1;
        QTest::newRow("at its pixels") << QSizeF(320, 160) << QSizeF(320, 160) << all << 1;
        QTest::newRow("1.25x: still 1x") << QSizeF(500, 330) << QSizeF(400, 264) << all << 1;
        QTest::newRow("just over 1.25x: 2x") << QSizeF(501, 330.66) << QSizeF(400, 264) << all << 2;
        QTest::newRow("2.5x: 2x at 1.25") << QSizeF(1000, 660) << QSizeF(400, 264) << all << 2;
        QTest::newRow("2.6x: 3x") << QSizeF(1040, 686.4) << QSizeF(400, 264) << all << 3;
        QTest::newRow("beyond 3.75x: the largest") << QSizeF(2000, 1320) << QSizeF(400, 264) << all << 3;
        QTest::newRow("stretched: the more enlarged side counts") << QSizeF(330, 400) << QSizeF(320, 160) << all << 2;
        QTest::newRow("no 2x copy: 3x") << QSizeF(800, 528) << QSizeF(400, 264) << QList<int>{1, 3} << 3;
        QTest::newRow("no 3x copy: the largest, 2x") << QSizeF(1200, 792) << QSizeF(400, 264) << QList<int>{1, 2} << 2;
        QTest::newRow("no copies") << QSizeF(1200, 792) << QSizeF(400, 264) << QList<int>{1} << 1;
        QTest::newRow("picture size unknown") << QSizeF(1200, 792) << QSizeF() << all << 1;
        QTest::newRow("not drawn") << QSizeF(0, 0) << QSizeF(400, 264) << all << 1;
    }
    void chosenScale()
    {
        QFETCH(QSizeF, drawn);
        QFETCH(QSizeF, picture);
        QFETCH(QList<int>, available);
        QFETCH(int, scale);
        QCOMPARE(PictureScale::scaleFor(drawn, picture, available), scale);
    }

    // Frame, fitted or stretched, the picture's size and whether it is a JPEG (with the unit its
    // decoded sides are whole multiples of) → the size it is decoded at.
    void decodedSize_data()
    {
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<int>("eighthsUnit");
        QTest::addColumn<QSizeF>("decoded");
        QTest::newRow("hardly larger than drawn: whole") << QSizeF(1027, 1580) << true << QSizeF(1040, 1600) << 0 << QSizeF(1040, 1600);
        QTest::newRow("1.25x drawn: whole") << QSizeF(800, 800) << true << QSizeF(1000, 500) << 0 << QSizeF(1000, 500);
        // Not the frame: Qt would decode a fitted picture large enough to cover it.
        QTest::newRow("over 1.25x drawn: as drawn") << QSizeF(1038, 1580) << true << QSizeF(1600, 1040) << 0 << QSizeF(1038, 674.7);
        QTest::newRow("smaller than the frame: whole") << QSizeF(1000, 1000) << true << QSizeF(400, 264) << 0 << QSizeF(400, 264);
        QTest::newRow("stretched, one side much larger: the frame") << QSizeF(1080, 1920) << false << QSizeF(2160, 1920) << 0 << QSizeF(1080, 1920);
        QTest::newRow("stretched, both hardly larger: whole") << QSizeF(1000, 1800) << false << QSizeF(1080, 1920) << 0 << QSizeF(1080, 1920);
        QTest::newRow("size not known: the frame") << QSizeF(300, 200) << true << QSizeF() << 0 << QSizeF(300, 200);
        QTest::newRow("one side unbounded, much larger: as drawn") << QSizeF(300, 0) << true << QSizeF(1200, 600) << 0 << QSizeF(300, 150);
        QTest::newRow("one side unbounded, hardly larger: whole") << QSizeF(300, 0) << true << QSizeF(320, 160) << 0 << QSizeF(320, 160);
        // A JPEG: the smallest eighth no smaller than drawn, with whole sides in the unit.
        QTest::newRow("jpeg: 6/8") << QSizeF(1038, 1580) << true << QSizeF(1600, 1040) << 1 << QSizeF(1200, 780);
        QTest::newRow("jpeg: 6/8 in 2-pixel units") << QSizeF(1038, 1580) << true << QSizeF(1600, 1040) << 2 << QSizeF(1200, 780);
        QTest::newRow("jpeg thumbnail: 6/8") << QSizeF(336.67, 252.5) << true << QSizeF(480, 312) << 1 << QSizeF(360, 234);
        QTest::newRow("jpeg, an eighth exactly as drawn") << QSizeF(400, 400) << true << QSizeF(800, 520) << 1 << QSizeF(400, 260);
        QTest::newRow("jpeg, 5/8 not whole: the next eighth that is") << QSizeF(500, 500) << true << QSizeF(804, 524) << 1 << QSizeF(603, 393);
        QTest::newRow("jpeg, no whole eighth: as drawn") << QSizeF(500, 500) << true << QSizeF(801, 521) << 1 << QSizeF(500, 500 * 521.0 / 801);
        QTest::newRow("jpeg, 3-pixel units: the eighth whose sides are") << QSizeF(500, 500) << true << QSizeF(800, 520) << 3 << QSizeF(600, 390);
        QTest::newRow("jpeg, stretched: no smaller than the frame") << QSizeF(1080, 600) << false << QSizeF(2160, 1920) << 1 << QSizeF(1080, 960);
        QTest::newRow("jpeg, hardly larger, 7/8 smaller than drawn: whole") << QSizeF(1027, 1580) << true << QSizeF(1040, 1600) << 1 << QSizeF(1040, 1600);
        QTest::newRow("jpeg, hardly larger, 7/8 no smaller than drawn: 7/8") << QSizeF(1038, 1580) << true << QSizeF(1280, 1280) << 2 << QSizeF(1120, 1120);
    }
    void decodedSize()
    {
        QFETCH(QSizeF, frame);
        QFETCH(bool, fitted);
        QFETCH(QSizeF, picture);
        QFETCH(int, eighthsUnit);
        QFETCH(QSizeF, decoded);
        const QSizeF size = PictureScale::decodeSize(frame, fitted, picture, eighthsUnit);
        QVERIFY2(qAbs(size.width() - decoded.width()) < 0.01 && qAbs(size.height() - decoded.height()) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }

    // The ratio Qt takes a local file at by its name.
    void ratioInName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("ratio");
        QTest::newRow("2x") << QStringLiteral("/a/name@2x.jpg") << 2;
        QTest::newRow("3x") << QStringLiteral("/a/logo@3x.png") << 3;
        QTest::newRow("none") << QStringLiteral("/a/name.jpg") << 1;
        QTest::newRow("in a folder's name") << QStringLiteral("/a@2x/name.jpg") << 1;
        QTest::newRow("without a suffix") << QStringLiteral("/a/name@2x") << 1;
        QTest::newRow("not a digit") << QStringLiteral("/a/name@hx.jpg") << 1;
    }
    void ratioInName()
    {
        QFETCH(QString, path);
        QFETCH(int, ratio);
        QCOMPARE(PictureScale::ratioInName(path), ratio);
    }

    // The source size handed to Qt is in the units it multiplies by the ratio it loads a file at:
    // a 2x copy's pixels halved; on a screen of ratio 2, Qt loads the 2x copy beside a picture in
    // its place, so the copy's pixels halved too; a web picture's pixels as they are.
    void decodeSizeInQtsUnits()
    {
        picture(packaged(QStringLiteral("media/shop.png")), QSize(400, 264));
        picture(packaged(QStringLiteral("media/shop@2x.png")), QSize(800, 528));
        const ImageRule &rule = *ImageRule::instance();
        const QUrl one = fileUrl(packaged(QStringLiteral("media/shop.png")));
        const QUrl two = fileUrl(packaged(QStringLiteral("media/shop@2x.png")));
        // 800 × 528 drawn at 500 × 330 pixels (over 1.25×): decoded as drawn, asked for at half.
        QCOMPARE(rule.decodeSize(two, 500, 500, true, 1), QSizeF(250, 165));
        // The same on a screen of ratio 2, the frame in item units.
        QCOMPARE(rule.decodeSize(two, 250, 250, true, 2), QSizeF(250, 165));
        // The 1× on that screen: Qt loads the 2× beside it.
        QCOMPARE(rule.decodeSize(one, 250, 250, true, 2), QSizeF(250, 165));
        // The 1× on a screen of ratio 1: its own pixels, whole (hardly larger than drawn).
        QCOMPARE(rule.decodeSize(one, 350, 350, true, 1), QSizeF(400, 264));
    }

    void fittedIntoFrame()
    {
        QCOMPARE(PictureScale::fitted(QSizeF(1000, 1000), QSizeF(400, 200)), QSizeF(1000, 500));
        QCOMPARE(PictureScale::fitted(QSizeF(1000, 100), QSizeF(400, 200)), QSizeF(200, 100));
        // One side unbounded: as wide (or high) as the other says.
        QCOMPARE(PictureScale::fitted(QSizeF(1000, 0), QSizeF(400, 200)), QSizeF(1000, 500));
        QCOMPARE(PictureScale::fitted(QSizeF(0, 300), QSizeF(400, 200)), QSizeF(600, 300));
        QVERIFY(PictureScale::fitted(QSizeF(0, 0), QSizeF(400, 200)).isEmpty());
    }

    void copyNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("copy");
        QTest::newRow("1x is the picture") << QStringLiteral("a/b/name.jpg") << 1 << QStringLiteral("a/b/name.jpg");
        QTest::newRow("2x") << QStringLiteral("a/b/name.jpg") << 2 << QStringLiteral("a/b/name@2x.jpg");
        QTest::newRow("3x, last suffix") << QStringLiteral("a/name.tar.png") << 3 << QStringLiteral("a/name.tar@3x.png");
        QTest::newRow("dot in a folder") << QStringLiteral("a.b/name") << 2 << QStringLiteral("a.b/name@2x");
        QTest::newRow("name starting with a dot") << QStringLiteral("a/.jpg") << 2 << QStringLiteral("a/.jpg@2x");
        QTest::newRow("no file name") << QStringLiteral("a/b/") << 2 << QString();
    }
    void copyNames()
    {
        QFETCH(QString, path);
        QFETCH(int, scale);
        QFETCH(QString, copy);
        QCOMPARE(PictureScale::pathAt(path, scale), copy);
    }

    void copyAddresses()
    {
        QCOMPARE(PictureScale::urlAt(QUrl(QStringLiteral("http://h:8080/m/L%E2%80%99A%20b/logo.png?v=2")), 2),
                 QUrl(QStringLiteral("http://h:8080/m/L%E2%80%99A%20b/logo@2x.png?v=2")));
        QCOMPARE(PictureScale::urlAt(QUrl(QStringLiteral("http://h/m/")), 3), QUrl());
    }

    // Offline: the packaged picture's copies beside it or in the picture-variants folder, the
    // smallest sharp enough; stored pictures' copies beside them; none leaves its folder.
    void packagedAndStoredCopies()
    {
        const QString relative = QStringLiteral("local/g/p.png");
        picture(packaged(relative), {100, 50});
        const QUrl one = ImageRule::packagedSource(relative);
        ImageRule *rule = ImageRule::instance();
        // No copies: the picture itself, however large it is drawn.
        QCOMPARE(rule->sharpSource(one, 400, 400), one);
        picture(m_variants.filePath(QStringLiteral("local/g/p@3x.png")), {300, 150});
        QCOMPARE(rule->sharpSource(one, 400, 400), fileUrl(m_variants.filePath(QStringLiteral("local/g/p@3x.png"))));
        picture(packaged(QStringLiteral("local/g/p@2x.png")), {200, 100});
        // Fitted into 250 × 400 it is drawn 250 × 125: 1.25 × the 2× copy.
        QCOMPARE(rule->sharpSource(one, 250, 400), fileUrl(packaged(QStringLiteral("local/g/p@2x.png"))));
        QCOMPARE(rule->sharpSource(one, 120, 400), one);
        // Stretched over 120 × 100, it is twice as high as it is: the 2× copy.
        QCOMPARE(rule->sharpSource(one, 120, 100, false), fileUrl(packaged(QStringLiteral("local/g/p@2x.png"))));
        QCOMPARE(rule->sharpSource(QUrl(), 400, 400), QUrl());

        const QString news = QStringLiteral("local/n/n.png");
        picture(stored(news), {100, 50});
        picture(stored(QStringLiteral("local/n/n@2x.png")), {200, 100});
        // A stored picture's copies are beside it only, never in the picture-variants folder.
        picture(m_variants.filePath(QStringLiteral("local/n/n@3x.png")), {300, 150});
        QCOMPARE(rule->sharpSource(fileUrl(stored(news)), 400, 400), fileUrl(stored(QStringLiteral("local/n/n@2x.png"))));
    }

    void copiesStayInTheirFolders()
    {
        ImageRule *rule = ImageRule::instance();
        // A copy that is a link out of the package is not taken.
        picture(packaged(QStringLiteral("local/g/p.png")), {100, 50});
        picture(stored(QStringLiteral("outside@2x.png")), {200, 100});
        QVERIFY(QFile::link(stored(QStringLiteral("outside@2x.png")), packaged(QStringLiteral("local/g/p@2x.png"))));
        const QUrl one = ImageRule::packagedSource(QStringLiteral("local/g/p.png"));
        QCOMPARE(rule->sharpSource(one, 200, 100), one);
        // A file the rule did not choose (outside both folders) gets no copy looked for.
        QTemporaryDir elsewhere;
        picture(elsewhere.filePath(QStringLiteral("x.png")), {100, 50});
        picture(elsewhere.filePath(QStringLiteral("x@2x.png")), {200, 100});
        const QUrl outside = fileUrl(elsewhere.filePath(QStringLiteral("x.png")));
        QCOMPARE(rule->sharpSource(outside, 200, 100), outside);
    }

    // Online: the copy's address on the same host while the host has copies; a host that lacked
    // one is asked for none again; offline, only the copies seen online.
    void webCopies()
    {
        ImageRule *rule = ImageRule::instance();
        SessionManager::instance()->reportStatus(QStringLiteral("Service.available"));
        const QUrl one(ORIGIN + QStringLiteral("/g/p.jpg"));
        // The picture's size not known yet: the picture itself, then the copy once its size is.
        QCOMPARE(rule->sharpSource(one, 400, 400), one);
        QCOMPARE(rule->sharpSource(one, 400, 400, true, 100, 50), QUrl(ORIGIN + QStringLiteral("/g/p@3x.jpg")));
        QCOMPARE(rule->sharpSource(one, 100, 100, true, 100, 50), one);
        // Only hosts pictures may come from.
        const QUrl foreign(QStringLiteral("http://elsewhere.example/g/p.jpg"));
        QCOMPARE(rule->sharpSource(foreign, 400, 400, true, 100, 50), foreign);
        rule->copyMissing(QUrl(ORIGIN + QStringLiteral("/g/p@3x.jpg")));
        QCOMPARE(rule->sharpSource(one, 400, 400, true, 100, 50), one);
        QCOMPARE(rule->sharpSource(QUrl(ORIGIN + QStringLiteral("/g/q.jpg")), 400, 400, true, 100, 50),
                 QUrl(ORIGIN + QStringLiteral("/g/q.jpg")));

        // Offline from the disk cache: its size read from the cached picture, the copy if cached.
        PictureAccess::forgetMissingCopies();
        PictureAccess::setCacheFolder(m_cache.path());
        const auto cache = [this](const QUrl &url, QSize size) {
            QNetworkDiskCache disk;
            disk.setCacheDirectory(m_cache.path());
            QNetworkCacheMetaData meta;
            meta.setUrl(url);
            meta.setSaveToDisk(true);
            QIODevice *data = disk.prepare(meta);
            QVERIFY(data);
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::gray);
            QVERIFY(image.save(data, "PNG"));
            disk.insert(data);
        };
        cache(one, {100, 50});
        QCOMPARE(PictureAccess::cachedSize(one), QSize(100, 50));
        SessionManager::instance()->reportStatus(QStringLiteral("Service.unavailable"));
        QCOMPARE(rule->sharpSource(one, 400, 400), one);
        cache(QUrl(ORIGIN + QStringLiteral("/g/p@2x.jpg")), {200, 100});
        QCOMPARE(rule->sharpSource(one, 400, 400), QUrl(ORIGIN + QStringLiteral("/g/p@2x.jpg")));
    }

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
