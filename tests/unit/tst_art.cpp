// The app's drawings: every SVG parses and draws something at its own size, every texture name the
// screens ask for has its file, the spinner's two looks hold the same frames, and the packaged
// full-screen pictures are there at the portrait size they were drawn for.
#include "TestSupport.h"
#include "foundation/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The drawings are read from the source tree beside the assets directory, not from compiled-in
// resources. cleanPath() folds the ".." in the text of the path, so
// "/x/assets/../src/qml/graphics" becomes "/x/src/qml/graphics".
QString graphicsDir()
{
    return QDir::cleanPath(QStringLiteral(VENDOLO_ASSETS_DIR "/../src/qml/graphics"));
}

// The file a texture name is kept in: every character outside [A-Za-z0-9._-] becomes "_".
QString textureFile(const QString &texture)
{
    QString name = texture;
    // The pattern matches one character at a time, so two spaces in a row give two underscores.
    // Names that differ only in replaced characters share a file: "a b" and "a_b" both lead to
    // a_b.svg.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return graphicsDir() + QStringLiteral("/icons/") + name + QStringLiteral(".svg");
}

// Bare file names sorted by name, so the lists of two looks can be compared directly. A folder
// that does not exist gives an empty list.
QStringList frames(const QString &look)
{
    return QDir(graphicsDir() + QStringLiteral("/spinner/") + look)
        .entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
}

} // namespace

class TestArt : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() before each data row, so a warning printed while one drawing is parsed
    // fails that drawing's row.
    void init() { TestSupport::failOnAnyWarning(); }

    void everySvgDraws_data()
    {
        QTest::addColumn<QString>("path");
        QDirIterator it(graphicsDir(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            // The row is named by the path below the graphics folder, which tells drawings of the
            // same name in different folders apart.
            QTest::newRow(qPrintable(QDir(graphicsDir()).relativeFilePath(path))) << path;
            ++count;
        }
        // Without this check a moved or empty folder would leave no drawing to test and nothing to
        // point at the cause.
        QVERIFY2(count > 0, "no SVG under src/qml/graphics");
    }

    // Parses without a warning, declares its size and viewBox, and paints inside its own box.
    void everySvgDraws()
    {
        QFETCH(QString, path);
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        const QSize size = svg.defaultSize();
        QVERIFY(size.width() > 0 && size.height() > 0);

        // The renderer can fall back on the viewBox for its default size when width or height is
        // missing, so the attributes are read from the XML itself.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("svg"));
        const QXmlStreamAttributes a = xml.attributes();
        QVERIFY(a.hasAttribute(QLatin1String("width")) && a.hasAttribute(QLatin1String("height")));
        // Splitting at single spaces accepts the form "0 0 58 58" only; commas or doubled spaces
        // give other parts and fail below. A width such as "58px" does not convert, reads as 0 and
        // fails as well.
        const QStringList box = a.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
        QCOMPARE(box.size(), 4);
        // The size in points is the viewBox's, so that one unit of the drawing is one point.
        QCOMPARE(a.value(QLatin1String("width")).toDouble(), box[2].toDouble());
        QCOMPARE(a.value(QLatin1String("height")).toDouble(), box[3].toDouble());

        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels; clearing it makes an alpha above 0 mean that the
        // drawing painted there.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        int painted = 0;
        // Every second pixel of every second row is sampled, about a quarter of the picture, and
        // more than a twentieth of those must be painted. At 100 × 100 that is 2500 samples and a
        // limit of 10000 / 4 / 20 = 125, so 126 painted ones pass.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                painted += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2(painted > image.width() * image.height() / 4 / 20, "draws almost nothing");
    }

    void everyTextureHasItsFile_data()
    {
        QTest::addColumn<QString>("texture");
        QTest::addColumn<QSize>("size"); // invalid where the screen sizes the picture itself
        // A default QSize is -1 × -1 and so not valid, which is how the test knows to skip the
        // size. QSize(0, 0) would count as valid and be compared.
        const QSize any;
        const QStringList named = {
            // Sub-header icons, the menu tiles and the theme's skins.
            QStringLiteral("news_small"), QStringLiteral("stores_small"), QStringLiteral("restaurants_small"),
            QStringLiteral("info_small"), QStringLiteral("photogallery_small"), QStringLiteral("parcheggio_small"),
            QStringLiteral("map2_small"), QStringLiteral("contacts_small"), QStringLiteral("card_small"),
            QStringLiteral("map_small"), QStringLiteral("newsletter_small"), QStringLiteral("ticket_small"),
            QStringLiteral("gift_small"), QStringLiteral("01_news"), QStringLiteral("01_stores"),
            QStringLiteral("01_restaurants"), QStringLiteral("01_info"), QStringLiteral("01_map"),
            QStringLiteral("01_photogallery"), QStringLiteral("01_parking"), QStringLiteral("01_directions"),
            QStringLiteral("01_contacts"), QStringLiteral("01_magazine"), QStringLiteral("01_newsletter"),
            QStringLiteral("01_gift"), QStringLiteral("back_button"), QStringLiteral("menu_button"),
            QStringLiteral("flag-ita"), QStringLiteral("flag-eng"), QStringLiteral("cambia"),
            QStringLiteral("change"), QStringLiteral("logo"), QStringLiteral("header-background"),
            QStringLiteral("facebook-bg"), QStringLiteral("facebook-like"), QStringLiteral("picture"),
            QStringLiteral("delete-picture"), QStringLiteral("gift-list-bg"), QStringLiteral("gift_bg"),
            QStringLiteral("escalator")};
        for (const QString &t : named)
            QTest::newRow(qPrintable(t)) << t << any;
        // Pictures whose size the layouts depend on.
        QTest::newRow("geomap") << QStringLiteral("geomap") << QSize(745, 609);
        QTest::newRow("gift-home-button") << QStringLiteral("gift-home-button") << QSize(298, 202);
        QTest::newRow("checkmark") << QStringLiteral("checkmark") << QSize(58, 58);
        QTest::newRow("view-button") << QStringLiteral("view-button") << QSize(136, 150);
        QTest::newRow("delete-button") << QStringLiteral("delete-button") << QSize(136, 150);
        QTest::newRow("view-button-large") << QStringLiteral("view-button-large") << QSize(600, 75);
        QTest::newRow("edit-button-large") << QStringLiteral("edit-button-large") << QSize(300, 75);
        QTest::newRow("delete-button-large") << QStringLiteral("delete-button-large") << QSize(300, 75);
    }

    void everyTextureHasItsFile()
    {
        QFETCH(QString, texture);
        QFETCH(QSize, size);
        // An absent file and one that does not parse both leave the renderer invalid; the message
        // gives the path that was tried.
        QSvgRenderer svg(textureFile(texture));
        QVERIFY2(svg.isValid(), qPrintable(textureFile(texture)));
        if (size.isValid())
            QCOMPARE(svg.defaultSize(), size);
    }

    void textureFileNameRule()
    {
        // Both spaces turn into underscores here, while the hyphen of "flag-ita" below belongs to
        // the characters that are kept.
        QCOMPARE(QFileInfo(textureFile(QStringLiteral("cycle1_stage istanza 1000001"))).fileName(),
                 QStringLiteral("cycle1_stage_istanza_1000001.svg"));
        QCOMPARE(QFileInfo(textureFile(QStringLiteral("flag-ita"))).fileName(), QStringLiteral("flag-ita.svg"));
    }

    // Both looks play the same frames in name order, each 100 × 100.
    void spinnerLooksHoldTheSameFrames()
    {
        const QStringList standard = frames(QStringLiteral("standard"));
        const QStringList dark = frames(QStringLiteral("dark"));
        // Two empty lists would compare equal in the next line, so a minimum number of frames is
        // asked for first.
        QVERIFY(standard.size() >= 12);
        QCOMPARE(dark, standard);
        for (const QString &name : standard) {
            QVERIFY2(name.startsWith(QLatin1String("cycle1_stage_istanza_100")), qPrintable(name));
            for (const QString &look : {QStringLiteral("standard"), QStringLiteral("dark")}) {
                QSvgRenderer svg(graphicsDir() + QStringLiteral("/spinner/") + look + QLatin1Char('/') + name);
                // A frame that cannot be loaded has an invalid default size, so this comparison
                // catches it too.
                QCOMPARE(svg.defaultSize(), QSize(100, 100));
            }
        }
        // Consecutive frames differ: the animation moves.
        for (int i = 1; i < standard.size(); ++i) {
            // Neighbours are compared byte by byte, in the standard look only; 12 frames make 11
            // pairs, and the last frame is not compared with the first.
            QFile a(graphicsDir() + QStringLiteral("/spinner/standard/") + standard[i - 1]);
            QFile b(graphicsDir() + QStringLiteral("/spinner/standard/") + standard[i]);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY(a.readAll() != b.readAll());
        }
    }

    void packagedPictures_data()
    {
        QTest::addColumn<QString>("path");
        // The constants are paths relative to the packaged assets directory, which the test puts
        // in front of them.
        QTest::newRow("language background") << Paths::LANGUAGE_BACKGROUND;
        QTest::newRow("start-up background") << Paths::STARTUP_BACKGROUND;
    }

    void packagedPictures()
    {
        QFETCH(QString, path);
        const QImage image(QStringLiteral(VENDOLO_ASSETS_DIR "/") + path);
        // A null image means the file is absent or cannot be decoded. Checking it first reports
        // the path rather than a mere size mismatch.
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(1080, 1920));
    }
};

// TestArt has Q_OBJECT but is declared in a .cpp file, so the moc output has to be included after
// it; without that include its meta-object code would be undefined at link time.
QTEST_MAIN(TestArt)
#include "tst_art.moc"
