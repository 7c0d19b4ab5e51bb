// The gift screens' derived values: a list's cost and an item's budget as shown, the rows of the
// gift lists and of one list's items, where their pictures are read from, and the gift home's
// geometry.
#include "TestSupport.h"

#include "content/ContentElement.h"
#include "content/ImageRule.h"
#include "gifts/GiftLayout.h"
#include "gifts/GiftListModel.h"
#include "gifts/GiftRules.h"

#include <QAbstractItemModelTester>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Two lists of the same name, the first with two items (35 and 18), the second with none.
const char *const DOCUMENT = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
  <list id="1">
    <name><![CDATA[Famiglia]]></name>
    <item id="11">
      <name><![CDATA[Nonna]]></name>
      <budget_min>20</budget_min>
      <budget_max>40</budget_max>
      <product id="1"><picture><![CDATA[/data/gifts/sciarpa.jpg]]></picture><price>35</price></product>
    </item>
    <item id="12">
      <name><![CDATA[Zio]]></name>
      <budget_min>10</budget_min>
      <budget_max>25</budget_max>
      <product id="2"><picture><![CDATA[/../outside.jpg]]></picture><price> 18 </price></product>
    </item>
  </list>
  <list id="2">
    <name><![CDATA[Famiglia]]></name>
  </list>
</data>)";

// Takes only the root's direct "list" children, in document order, each wrapped as the QVariant
// that showLists() and showItems() are given. A document without lists gives an empty result.
QVariantList listsOf(const QDomDocument &doc)
{
    QVariantList lists;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("list")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("list")))
        lists.append(QVariant::fromValue(ContentElement(e)));
    return lists;
}

} // namespace

// Qt Test runs each slot with a matching _data slot once per row of that table; the other slots
// run once.
class TestGiftRules : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so a warning that a row has not announced
    // fails that row.
    void init() { TestSupport::failOnAnyWarning(); }

    void costText_data()
    {
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("unreadable"); // prices logged as not numbers
        QTest::newRow("two whole prices") << QStringList{"35", "18"} << "53 €" << 0;
        QTest::newRow("no items") << QStringList{} << "0 €" << 0;
        QTest::newRow("no thousands separator") << QStringList{"1000", "2500.5"} << "3500.5 €" << 0;
        // 19.99 + 0.01 is shown as 20, not 20.00: a whole total has no decimals, whatever its
        // parts had.
        QTest::newRow("cents adding up to a whole") << QStringList{"19.99", "0.01"} << "20 €" << 0;
        QTest::newRow("cents without noise") << QStringList{"10.5", "0.25"} << "10.75 €" << 0;
        // As binary doubles 0.1 + 0.2 gives 0.30000000000000004, and none of that tail may reach
        // the screen.
        QTest::newRow("tenths without noise") << QStringList{"0.1", "0.2"} << "0.3 €" << 0;
        QTest::newRow("no trailing zeros") << QStringList{"49.90"} << "49.9 €" << 0;
        QTest::newRow("blanks around a price") << QStringList{" 12 ", "\n3\t"} << "15 €" << 0;
        QTest::newRow("a point on one side only") << QStringList{".5", "2."} << "2.5 €" << 0;
        // The total, 2.009, is shown to the nearest cent as 2.01.
        QTest::newRow("beyond the cents rounded") << QStringList{"1.005", "1.004"} << "2.01 €" << 0;
        QTest::newRow("signed prices") << QStringList{"-5", "+10"} << "5 €" << 0;
        QTest::newRow("negative total") << QStringList{"-2.5"} << "-2.5 €" << 0;
        // An unreadable price adds nothing but leaves the others counted: 0 + 5, with one warning.
        QTest::newRow("letters count as 0") << QStringList{"abc", "5"} << "5 €" << 1;
        // The decimal comma of an Italian mall, with or without points between the thousands.
        QTest::newRow("decimal comma") << QStringList{"19,99", "1"} << "20.99 €" << 0;
        // A comma in one price does not change how its neighbours are read: 10 + 12.5 + 7 = 29.5.
        QTest::newRow("comma among points") << QStringList{"10", "12,50", "7"} << "29.5 €" << 0;
        // With a comma present, points split the thousands: 1234.5 + 1000000 = 1001234.5. A comma
        // with no digits after it still ends a whole number.
        QTest::newRow("thousands and a comma") << QStringList{"1.234,50", "1.000.000,"} << "1001234.5 €" << 0;
        QTest::newRow("comma on one side only") << QStringList{",5", "2,"} << "2.5 €" << 0;
        // Five are refused, each with its own warning: a comma before the point, two commas, a
        // group of two digits, a last group of one digit without a comma, and a comma alone. Only
        // the 3 is counted.
        QTest::newRow("other orders are not prices")
            << QStringList{"1,234.50", "12,5,0", "1.23,4", "12.345.6", ",", "3"} << "3 €" << 5;
        QTest::newRow("empty and lone point") << QStringList{"", ".", "7"} << "7 €" << 2;
        QTest::newRow("exponent and currency") << QStringList{"1e3", "5 €", "2"} << "2 €" << 2;
        // Thirteen digits are refused even though a double could hold the number, so only the 1
        // remains.
        QTest::newRow("too many digits") << QStringList{"1234567890123", "1"} << "1 €" << 1;
    }
    void costText()
    {
        QFETCH(QStringList, prices);
        QFETCH(QString, expected);
        QFETCH(int, unreadable);
        // Each call excuses exactly one matching warning and must come before costText() logs it.
        // A warning too few fails because an announced message never came, and one too many fails
        // through init(), so the count is checked both ways.
        for (int i = 0; i < unreadable; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("price is not a number")));
        QCOMPARE(GiftRules::costText(prices), expected);
    }

    void budgetText_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("expected");
        // The spacing is uneven and compared exactly: a space before the first euro sign, none
        // before the second, and one at the end.
        QTest::newRow("range") << "20" << "40" << "20 € - 40€ ";
        // Unlike prices, the bounds are not parsed: "abc" passes through unchanged and no warning
        // is logged.
        QTest::newRow("as written") << "7.5" << "abc" << "7.5 € - abc€ ";
        // Empty bounds do not hide the budget; the signs and the dash remain.
        QTest::newRow("empty") << "" << "" << " € - € ";
    }
    void budgetText()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, expected);
        QCOMPARE(GiftRules::budgetText(min, max), expected);
    }

    // Lists in document order, also two of the same name; a list's items with their budget and
    // picture; a picture outside the packaged directory is not read.
    void model()
    {
        TestSupport::Sandbox sandbox;
        QDomDocument doc;
        QVERIFY(doc.setContent(QByteArray(DOCUMENT)));
        const QVariantList lists = listsOf(doc);
        GiftListModel model;
        // Attached before the first showLists(), so that it checks the model's signals and indexes
        // through each later change of rows and reports an inconsistency as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        model.showLists(lists);
        QCOMPARE(model.count(), 2);
        // Reads the model by reference, so the same row number means a list after showLists() and
        // an item after showItems().
        const auto at = [&](int row, GiftListModel::Role role) { return model.data(model.index(row), role); };
        QCOMPARE(at(0, GiftListModel::NameRole).toString(), "Famiglia");
        QCOMPARE(at(1, GiftListModel::NameRole).toString(), "Famiglia");
        QCOMPARE(at(0, GiftListModel::CountRole).toInt(), 2);
        // The prices are 35 and " 18 ", the second with blanks around it: 35 + 18 = 53.
        QCOMPARE(at(0, GiftListModel::CostRole).toString(), "53 €");
        QCOMPARE(at(1, GiftListModel::CountRole).toInt(), 0);
        QCOMPARE(at(1, GiftListModel::CostRole).toString(), "0 €");
        // Each row carries its own element, so the second of two same-named lists opens itself.
        QVERIFY(ContentElement::fromVariant(model.elementAt(1)) == ContentElement::fromVariant(lists.at(1)));
        // Row 2 is one past the end; the answer is an invalid QVariant.
        QVERIFY(!model.elementAt(2).isValid());
        QCOMPARE(model.listName(), QString());

        model.showItems(lists.at(0));
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.listName(), "Famiglia");
        QCOMPARE(model.listCost(), "53 €");
        QCOMPARE(at(0, GiftListModel::NameRole).toString(), "Nonna");
        QCOMPARE(at(0, GiftListModel::BudgetRole).toString(), "20 € - 40€ ");
        // The picture's path starts at the assets directory despite its leading slash. The
        // expected path is canonical, and canonicalFilePath() is empty for a missing file, so this
        // picture must exist.
        QCOMPARE(at(0, GiftListModel::PictureRole).toUrl(),
                 QUrl::fromLocalFile(QFileInfo(QStringLiteral(VENDOLO_ASSETS_DIR "/data/gifts/sciarpa.jpg"))
                                         .canonicalFilePath()));
        // The item stays in the list with an empty URL, and the refusal logs no warning, which
        // init() would turn into a failure.
        QCOMPARE(at(1, GiftListModel::PictureRole).toUrl(), QUrl());

        model.showItems(lists.at(1));
        QCOMPARE(model.count(), 0);
        QCOMPARE(model.listCost(), "0 €");
        // An invalid variant stands for no list: the name of the list shown before must not
        // linger.
        model.showItems(QVariant());
        QCOMPARE(model.listName(), QString());
        model.showLists(lists);
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.listName(), QString());
    }

    void packagedSource_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        QTest::newRow("from the root") << "/data/gifts/sciarpa.jpg" << true;
        // Blanks around the path are dropped, and a missing leading slash makes no difference.
        QTest::newRow("without the leading slash") << " data/gifts/tazza.jpg " << true;
        QTest::newRow("missing file") << "/data/gifts/none.jpg" << false;
        QTest::newRow("a folder") << "/data/gifts" << false;
        QTest::newRow("up and out") << "/../assets/data/gifts/sciarpa.jpg" << false;
        // This path would end inside the assets directory, yet it is refused: a step up is not
        // accepted even when it leads back in.
        QTest::newRow("up inside") << "/data/../data/gifts/sciarpa.jpg" << false;
        QTest::newRow("an address") << "file:///etc/hostname" << false;
        QTest::newRow("backslash") << "/data\\gifts\\sciarpa.jpg" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("root") << "/" << false;
    }
    void packagedSource()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        TestSupport::Sandbox sandbox;
        const QUrl url = ImageRule::packagedSource(path);
        // An empty URL is how packagedSource() says that there is no picture to read, whether the
        // file is missing or the path is refused.
        QCOMPARE(!url.isEmpty(), found);
        // The slash added to the directory keeps a neighbour whose name merely begins the same
        // from passing as inside it.
        if (found)
            QVERIFY(url.toLocalFile().startsWith(QFileInfo(QStringLiteral(VENDOLO_ASSETS_DIR)).canonicalFilePath() + '/'));
    }

    // Every item of the packaged gift lists shows its product's picture.
    void packagedPictures()
    {
        TestSupport::Sandbox sandbox;
        QFile file(QStringLiteral(VENDOLO_ASSETS_DIR "/data/giftlist.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&file));
        GiftListModel model;
        int items = 0;
        for (const QVariant &list : listsOf(doc)) {
            model.showItems(list);
            // Each showItems() replaces the rows, so row restarts for each list while items runs
            // on over all of them.
            for (int row = 0; row < model.count(); ++row, ++items)
                QVERIFY2(!model.data(model.index(row), GiftListModel::PictureRole).toUrl().isEmpty(),
                         qPrintable(model.data(model.index(row), GiftListModel::NameRole).toString()));
        }
        // Without this the test would pass on a file with no items, the loops having checked
        // nothing.
        QVERIFY(items > 0);
    }

    // The picture, the headline's band and the buttons never meet, and the page's height is used:
    // the headline and buttons centred under the picture, which is lower and centred on a
    // screen lying down.
    void home_data()
    {
        // The header's bottom edge and the picture's size are fixed in home(); only the screen and
        // the headline's height vary, over upright and lying shapes.
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<qreal>("headline");
        QTest::newRow("small") << QSizeF(320, 420) << 40.0;
        QTest::newRow("phone") << QSizeF(360, 540) << 20.0;
        QTest::newRow("medium") << QSizeF(600, 900) << 30.0;
        QTest::newRow("large") << QSizeF(1080, 1770) << 50.0;
        QTest::newRow("tablet lying") << QSizeF(1280, 650) << 40.0;
        QTest::newRow("kiosk lying") << QSizeF(1920, 930) << 50.0;
    }
    void home()
    {
        QFETCH(QSizeF, screen);
        QFETCH(qreal, headline);
        const qreal top = 80;
        const GiftHomePlaces p = GiftLayout::home(screen, top, QSizeF(720, 320), headline);
        // The margin follows the shorter side, so turning the screen keeps it: 360 × 540 gives 360
        // / 18 = 20, and 1920 × 930 gives 930 / 18, about 51.7.
        const qreal m = std::min(screen.width(), screen.height()) / 18;
        QCOMPARE(p.picture.top(), top);
        // The 1e-9 here and below absorbs floating-point rounding where an edge falls exactly on
        // its limit.
        QVERIFY(p.picture.height() <= (screen.height() - top) * GiftLayout::PICTURE_SHARE + 1e-9);
        QCOMPARE(p.picture.center().x(), screen.width() / 2);
        QCOMPARE(p.picture.width() / p.picture.height(), 720.0 / 320.0);
        QVERIFY(p.headline.top() >= p.picture.bottom() + m - 1e-9);
        QCOMPARE(p.headline.height(), headline);
        QVERIFY(p.leftButton.top() >= p.headline.bottom() + m - 1e-9);
        QVERIFY(p.rightButton.bottom() <= screen.height() - m + 1e-9);
        // Centred in the rest of the page: as much room above the headline as below the buttons.
        QCOMPARE(p.headline.top() - p.picture.bottom(), screen.height() - p.leftButton.bottom());
        QCOMPARE(p.leftButton.height() / p.leftButton.width(), 202.0 / 298.0);
        // Only an upper bound, since a low screen may need narrower buttons to fit their height;
        // homeOnAPhoneKeepsItsButtons() pins the full width.
        QVERIFY(p.leftButton.width() <= screen.width() / 2.3 + 1e-9);
        QCOMPARE(p.rightButton.top(), p.leftButton.top());
        QCOMPARE(p.rightButton.size(), p.leftButton.size());
        QVERIFY(p.leftButton.right() < p.rightButton.left());
        // The pair is mirrored about the middle of the screen: equal room at both sides.
        QCOMPARE(p.leftButton.left(), screen.width() - p.rightButton.right());
        QVERIFY(p.leftButton.left() >= m - 1e-9);
    }
    void homeOnAPhoneKeepsItsButtons()
    {
        // Room enough: the buttons a width over 2.3 and a width over 18 from the sides, as designed.
        const GiftHomePlaces p = GiftLayout::home(QSizeF(720, 1180), 100, QSizeF(720, 320), 40);
        // 720 / 2.3 is about 313, so two buttons and two side margins of 40 leave about 14 between
        // the buttons.
        QCOMPARE(p.leftButton.width(), 720 / 2.3);
        QCOMPARE(p.leftButton.left(), 40.0);
        // The picture fills the width, and at 720 its height is its own 320, so the height limit
        // does not shrink it here.
        QCOMPARE(p.picture, QRectF(0, 100, 720, 320));
    }

    void heights()
    {
        // A ninth of the button, unless the two lines would touch.
        QCOMPARE(GiftLayout::homeLabelOffset(180, 30, 20), 20.0);
        // A ninth of 180 is 20, but lines of 60 and 40 need a quarter of their sum, 25. For 30 and
        // 20 that quarter is 12.5, so the ninth stands.
        QCOMPARE(GiftLayout::homeLabelOffset(180, 60, 40), 25.0);
        // The stage less the header, the band and 120 (small) or 140 × scale, within the room left.
        QCOMPARE(GiftLayout::listHeight(480, 60, 50, 0.5, true, 1000), 310.0);
        // 1280 - 100 - 100 - 140 = 940, which fits the room of 1000; the next case has room for
        // only 900 and is cut to it.
        QCOMPARE(GiftLayout::listHeight(1280, 100, 100, 1, false, 1000), 940.0);
        QCOMPARE(GiftLayout::listHeight(1280, 100, 100, 1, false, 900), 900.0);
        // 100 - 100 - 100 - 140 is negative, and the height stops at 0.
        QCOMPARE(GiftLayout::listHeight(100, 100, 100, 1, false, 900), 0.0);
        // No scale is passed, and a fixed 120 comes off: 1280 - 100 - 100 - 120 = 960. Negative
        // room, as in the next case, gives 0.
        QCOMPARE(GiftLayout::itemsHeight(1280, 100, 100, 1000), 960.0);
        QCOMPARE(GiftLayout::itemsHeight(1280, 100, 100, -5), 0.0);
    }
};

// Runs without a GUI application, which is enough because the tests compare texts, URLs and
// rectangles and draw nothing.
QTEST_GUILESS_MAIN(TestGiftRules)
#include "tst_gift_rules.moc"
