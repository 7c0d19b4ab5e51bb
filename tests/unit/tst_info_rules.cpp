// The text pages' and the loyalty-card page's rules: each page's parameters, the layout by size
// class, the text blocks' sizes, colours and HTML, and the blocks of the packaged documents.
#include "TestSupport.h"

#include "content/DataManager.h"
#include "info/InfoRules.h"
#include "info/TextPageFeed.h"
#include "session/SessionManager.h"
#include "theme/SizeClass.h"

#include <QSignalSpy>
#include <QTest>

// Checks InfoRules mostly as pure functions: Qt Test calls each slot once per row of its "_data"
// twin, and QTEST compares a result with the column of that name in the current row.
// packagedBlocks alone drives the session, DataManager and a feed, so it sets these up itself.
class TestInfoRules : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every function and again before every data row, so each row starts
    // with the warning check in force.
    void init() { TestSupport::failOnAnyWarning(); }

    void pages_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("socialButton");
        QTest::addColumn<bool>("mapPicture");
        QTest::addColumn<bool>("scrollsToTop");
        // String literals in rows are stored as QString, which is why these columns are declared
        // QString. For other types the value must match its column exactly.
        QTest::newRow("info") << "info" << "info" << "info_small" << true << false << true;
        QTest::newRow("directions") << "directions" << "directions" << "directions_small" << false << true << false;
        QTest::newRow("contacts") << "contacts" << "contacts" << "contacts_small" << true << true << false;
    }
    void pages()
    {
        QFETCH(QString, id);
        const TextPage page = InfoRules::page(id);
        QVERIFY(page.known);
        QCOMPARE(page.screenId, id);
        QTEST(page.feed, "feed");
        QTEST(page.icon, "icon");
        QTEST(page.socialButton, "socialButton");
        QTEST(page.mapPicture, "mapPicture");
        QTEST(page.scrollsToTop, "scrollsToTop");
        // A page is only useful if its feed name is one DataManager knows, so renaming a feed on
        // one side alone fails here.
        QVERIFY(DataManager::feedNamed(page.feed));
    }
    void unknownPage()
    {
        // An id outside the three text pages gives a record that is not known, with an empty feed
        // and its flags off, so callers must test known before using it.
        const TextPage page = InfoRules::page(QStringLiteral("card"));
        QVERIFY(!page.known);
        QVERIFY(page.feed.isEmpty());
        QVERIFY(!page.socialButton && !page.mapPicture);
    }

    // Heights from the stage's top: the top header, the sub-header, the button, then the column,
    // which ends 30 above the stage's bottom.
    void layout_data()
    {
        QTest::addColumn<QSizeF>("stage");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qreal>("subHeader");
        QTest::addColumn<qreal>("button");
        QTest::addColumn<qreal>("pageTop");
        QTest::addColumn<qreal>("columnTop");
        QTest::addColumn<qreal>("columnHeight");
        QTest::addColumn<qreal>("iconSide");
        // Numbers are written 80.0 because a qreal column does not take an int. The height follows
        // from the stage: 480 − 250 = 230, which is the pageTop of 140, the 30 left at the bottom
        // and 60 above the page.
        QTest::newRow("info 320") << QSizeF(320, 480) << "info" << 80.0 << 60.0 << 140.0 << 140.0 << 250.0 << 50.0;
        // With no button, columnTop is 10 more than pageTop, but the height still follows from
        // pageTop: 480 − 80 − 30 − 60 = 310. The icon side depends on the size class alone, so it
        // is 50 here too.
        QTest::newRow("directions 320")
            << QSizeF(320, 480) << "directions" << 80.0 << 0.0 << 80.0 << 90.0 << 310.0 << 50.0;
        // A width of 479 takes the same sizes as 320, while 720 below takes the next ones. The
        // part above the page grows with the class as well: 60 here, 100 at 720 and 900, 150 at
        // 1080.
        QTest::newRow("contacts 479") << QSizeF(479, 800) << "contacts" << 80.0 << 60.0 << 140.0 << 140.0 << 570.0
                                      << 50.0;
        QTest::newRow("contacts 720") << QSizeF(720, 1280) << "contacts" << 100.0 << 100.0 << 200.0 << 200.0
                                      << 950.0 << 0.0;
        QTest::newRow("directions 900")
            << QSizeF(900, 1200) << "directions" << 100.0 << 0.0 << 100.0 << 110.0 << 970.0 << 0.0;
        QTest::newRow("info 1080") << QSizeF(1080, 1920) << "info" << 100.0 << 100.0 << 200.0 << 200.0 << 1540.0
                                   << 0.0;
        QTest::newRow("directions 1080")
            << QSizeF(1080, 1920) << "directions" << 100.0 << 0.0 << 100.0 << 110.0 << 1640.0 << 0.0;
        // A stage too low for the column leaves it empty rather than negative.
        QTest::newRow("info 320x200") << QSizeF(320, 200) << "info" << 80.0 << 60.0 << 140.0 << 140.0 << 0.0 << 50.0;
    }
    void layout()
    {
        QFETCH(QSizeF, stage);
        QFETCH(QString, id);
        const int c = SizeClass::of(stage.width());
        // Taken from the page's own rule rather than from a column, so the rows also check that
        // the button flag and the heights agree.
        const bool button = InfoRules::page(id).socialButton;
        QTEST(InfoRules::subHeaderHeight(c), "subHeader");
        QTEST(InfoRules::socialButtonHeight(c, button), "button");
        QTEST(InfoRules::pageTop(c, button), "pageTop");
        QTEST(InfoRules::columnTop(c, button), "columnTop");
        QTEST(InfoRules::columnHeight(stage.height(), c, button), "columnHeight");
        QTEST(InfoRules::socialIconSide(c), "iconSide");
        // Both widths lose a fixed amount in every size class: a 320 stage gives a column of 300
        // and entries of 280.
        QCOMPARE(InfoRules::columnWidth(stage.width()), stage.width() - 20);
        QCOMPARE(InfoRules::entryWidth(stage.width()), stage.width() - 40);
    }

    void mapPicture_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::newRow("own size") << 745.0 << 609.0;
        // 280 is the entry width of a 320 stage (320 − 40), and 1040 below that of a 1080 one. The
        // height keeps the 745 × 609 proportion.
        QTest::newRow("320 stage") << 280.0 << 280.0 * 609 / 745;
        QTest::newRow("1080 stage") << 1040.0 << 1040.0 * 609 / 745;
    }
    void mapPicture()
    {
        QFETCH(qreal, width);
        QTEST(InfoRules::mapPictureHeight(width), "height");
    }

    void textSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("pixels");
        QTest::newRow("28 at 1.5") << "28" << 1.5 << 42;
        QTest::newRow("28 at 1") << "28" << 1.0 << 28;
        QTest::newRow("40 at 0.5") << "40" << 0.5 << 20;
        // 25 × 1.5 = 37.5, and the half rounds up to 38.
        QTest::newRow("rounded") << "25" << 1.5 << 38;
        QTest::newRow("spaces") << " 32 " << 1.0 << 32;
        QTest::newRow("missing") << "" << 1.0 << 28;
        QTest::newRow("not a number") << "big" << 1.0 << 28;
        // Zero and negative sizes count as missing and become 28, not the lower bound of 8; the
        // scale still applies, so 28 × 2 = 56.
        QTest::newRow("zero") << "0" << 2.0 << 56;
        QTest::newRow("negative") << "-12" << 1.0 << 28;
        // Sizes from the document are held to 8..96 before the page's scale.
        QTest::newRow("huge, at the largest") << "100000" << 1.5 << 144;
        QTest::newRow("largest int") << "2147483647" << 1.5 << 144;
        // A number too long for an int must still end at the upper bound of 96. Treating the
        // failed conversion as "not a number" would give 28.
        QTest::newRow("past every int") << "99999999999999999999" << 1.0 << 96;
        QTest::newRow("tiny, at the smallest") << "1" << 2.0 << 16;
        QTest::newRow("bounds kept") << "96" << 1.0 << 96;
    }
    void textSize()
    {
        QFETCH(QString, size);
        QFETCH(qreal, scale);
        // The order matters: designSize settles the default and the bounds first, then the scale
        // multiplies. That is how 96 × 1.5 may reach 144, above the bound itself.
        QTEST(InfoRules::textPixelSize(InfoRules::designSize(size), scale), "pixels");
    }

    void colors_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QColor>("color");
        QTest::newRow("heading") << "0x7E1325" << QColor(0x7e, 0x13, 0x25);
        QTest::newRow("black") << "0x000000" << QColor(Qt::black);
        QTest::newRow("grey") << "0x555555" << QColor(0x55, 0x55, 0x55);
        QTest::newRow("capital X, lower digits") << "0X00ff00" << QColor(0, 255, 0);
        // Fewer than six digits are read as a plain number, so 0xFF is 0x0000FF, blue.
        QTest::newRow("short number") << "0xFF" << QColor(0, 0, 255);
        QTest::newRow("spaces") << " 0x7E1325 " << QColor(0x7e, 0x13, 0x25);
        QTest::newRow("no prefix") << "7E1325" << QColor(Qt::black);
        QTest::newRow("css form") << "#7E1325" << QColor(Qt::black);
        QTest::newRow("prefix only") << "0x" << QColor(Qt::black);
        // Seven digits are refused as a whole and give black; the extra digit is not cut off to
        // leave 7E1325.
        QTest::newRow("too long") << "0x17E1325" << QColor(Qt::black);
        QTest::newRow("not hexadecimal") << "0x7G1325" << QColor(Qt::black);
        QTest::newRow("missing") << "" << QColor(Qt::black);
    }
    void colors()
    {
        QFETCH(QString, attribute);
        QTEST(InfoRules::textColor(attribute), "color");
    }

    void html_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Lunedì 9.00" << "Lunedì 9.00";
        // The link and bold tags pass through, but the break comes out as <br>, so the result need
        // not match the input character for character.
        QTest::newRow("link and break kept")
            << "<b>Tel</b><br/><a href=\"tel:0375550100\">0375</a>" << "<b>Tel</b><br><a href=\"tel:0375550100\">0375</a>";
        QTest::newRow("local picture") << "a<img src=\"file:///etc/x.png\">b" << "ab";
        QTest::newRow("outside picture, capitals") << "a<IMG SRC='http://other.example/p.png' />b" << "ab";
        // The tag must be recognised with a space after the bracket, a line break before the
        // attribute and no quotes; a simple search for "<img " would miss it.
        QTest::newRow("spaced tag") << "a< img\nsrc=x>b" << "ab";
        // The unknown tag is dropped, but the word imgur in the text stays: only markup is
        // removed.
        QTest::newRow("word starting with img") << "<imgx> imgur" << " imgur";
    }
    void html()
    {
        QFETCH(QString, html);
        QTEST(InfoRules::pageHtml(html), "shown");
    }

    void card()
    {
        QCOMPARE(InfoRules::cardHeaderHeight(), 130.0);
        QCOMPARE(InfoRules::cardListWidth(720), 680.0);
    }

    // The packaged pages, offline: ISO-8859-1 and UTF-8 documents read with their accents, each
    // item one block with its own colour and size.
    void packagedBlocks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("part");
        // The index is the block to look in, counted from 0; block 0 is the heading, checked
        // separately for every row.
        QTest::newRow("info ita") << "info" << "ita" << 1 << "dal lunedì alla domenica";
        QTest::newRow("info eng") << "info" << "eng" << 3 << "cafés";
        QTest::newRow("directions ita") << "directions" << "ita" << 3 << "«Vendolo - Centro Commerciale» e seguite";
        QTest::newRow("directions eng") << "directions" << "eng" << 3 << "«Vendolo - Centro Commerciale»";
        QTest::newRow("contacts ita") << "contacts" << "ita" << 3 << "Dal lunedì al venerdì, 9.00–13.00";
    }
    void packagedBlocks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(int, index);
        QFETCH(QString, part);
        TestSupport::Sandbox sandbox;
        // Each row starts with a fresh DataManager inside its own sandbox. A failed check returns
        // at once and skips the reset at the end, so this one also clears what such a row left.
        DataManager::resetInstance();
        // Set before the request, so that the feed is asked for in this row's language.
        SessionManager::instance()->setSessionLanguage(language);
        TextPageFeed feed;
        feed.setKind(kind);
        // The spy must exist before request(), and wait() needs a signal emitted after it starts:
        // the feed has to report from the event loop, never from within request().
        QSignalSpy loaded(&feed, &TextPageFeed::loaded);
        feed.request();
        QVERIFY(feed.busy());
        QVERIFY(loaded.wait(10000));
        QVERIFY(!feed.busy());
        const QVariantList blocks = feed.blocks();
        // Guards both first() and at(index) below, which must not be called beyond the list's end.
        QVERIFY(blocks.size() > index);
        const QVariantMap heading = blocks.first().toMap();
        // The heading's colour and its size of 40 differ from the defaults, so they show that the
        // attributes were read. The body's black and 28 are also what missing attributes would
        // give.
        QCOMPARE(heading.value(QStringLiteral("color")).value<QColor>(), QColor(0x7e, 0x13, 0x25));
        QCOMPARE(heading.value(QStringLiteral("size")).toInt(), 40);
        const QVariantMap body = blocks.at(index).toMap();
        QVERIFY2(body.value(QStringLiteral("html")).toString().contains(part),
                 qPrintable(body.value(QStringLiteral("html")).toString()));
        QCOMPARE(body.value(QStringLiteral("color")).value<QColor>(), QColor(Qt::black));
        QCOMPARE(body.value(QStringLiteral("size")).toInt(), 28);
        DataManager::resetInstance();
    }
};

// Runs with a QCoreApplication only, which is enough because QColor is a plain value; a test
// needing fonts or windows could not run here. The .moc include below is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestInfoRules)
#include "tst_info_rules.moc"
