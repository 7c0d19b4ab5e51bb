// The shell's rules: size classes, header and flag geometry, the menu's tiles and the picture fit.
#include "session/SessionManager.h"
#include "shell/PictureFit.h"
#include "shell/ShellGeometry.h"
#include "content/ContentElement.h"
#include "shell/MenuItems.h"
#include "shell/MenuItemsModel.h"
#include "shell/Shell.h"
#include "theme/SizeClass.h"

#include <QAbstractItemModelTester>
#include <QDomDocument>
#include <QSignalSpy>
#include <QTest>

// Most tests compare plain geometry functions with tables of expected numbers, so they need no
// window. The menu tests go through the shared SessionManager and set the language they need
// before reading anything, which keeps them independent of the order in which they run.
class TestShellRules : public QObject
{
    Q_OBJECT
private slots:
    // The rows sit on both sides of each limit: 479 is still Small and 480 Medium, 900 is still
    // Medium and 901 Large.
    void sizeClasses_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("header");
        QTest::newRow("320") << 320.0 << int(SizeClass::Small) << 60;
        QTest::newRow("479") << 479.0 << int(SizeClass::Small) << 60;
        QTest::newRow("480") << 480.0 << int(SizeClass::Medium) << 100;
        QTest::newRow("900") << 900.0 << int(SizeClass::Medium) << 100;
        QTest::newRow("901") << 901.0 << int(SizeClass::Large) << 150;
    }
    void sizeClasses()
    {
        QFETCH(qreal, width);
        QFETCH(int, expected);
        QFETCH(int, header);
        QCOMPARE(int(SizeClass::of(width)), expected);
        QCOMPARE(SizeClass::headerHeight(SizeClass::of(width)), header);
    }

    void header_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("logo");
        QTest::addColumn<QRectF>("toggle");
        // Expected values for a 200 × 80 logo. The toggle ends 20 before the right edge in every
        // row, here 240 + 60 = 300 of 320, and is centred on the logo's height: 10 above, 40 high,
        // 10 below.
        QTest::newRow("320") << 320.0 << 60.0 << QRectF(240, 10, 60, 40);
        // At this size the logo keeps its own height of 80, although the header has room for 100.
        QTest::newRow("720") << 720.0 << 80.0 << QRectF(610, 5, 90, 70);
        // Here the logo is enlarged from 80 to the full header height of 150.
        QTest::newRow("960") << 960.0 << 150.0 << QRectF(810, 15, 130, 120);
    }
    void header()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, logo);
        QFETCH(QRectF, toggle);
        const SizeClass::Class c = SizeClass::of(width);
        // Called without width and buttons, so the room beside the buttons plays no part in these
        // heights.
        const qreal h = ShellGeometry::logoHeight(c, QSizeF(200, 80));
        QCOMPARE(h, logo);
        QCOMPARE(ShellGeometry::toggleRect(c, width, h), toggle);
    }

    // The logo never reaches under the back and menu buttons: at 480 wide its own 286 × 100 would
    // end at 306, where the two 96-wide buttons begin at 288.
    void logoClearOfButtons_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("buttons");
        QTest::addColumn<qreal>("logo");
        // Left for the logo: 480 less its left margin of 20, the gap of 10 and the buttons' 192,
        // which is 258. At 286 × 100 that width gives a height of about 90.2 instead of 100.
        QTest::newRow("480, buttons shown") << 480.0 << 192.0 << (480.0 - 20 - 10 - 192) * 100 / 286;
        QTest::newRow("720, room enough") << 720.0 << 192.0 << 100.0;
        // At a height of 60 the logo is 171.6 wide, and the buttons begin at 320 - 128 = 192, so
        // it need not shrink.
        QTest::newRow("320, room enough") << 320.0 << 128.0 << 60.0;
        // Only 8 remain beside the buttons, less than margin and gap together. The height must
        // stop at 0 and not turn negative.
        QTest::newRow("no room at all") << 200.0 << 192.0 << 0.0;
    }
    void logoClearOfButtons()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, buttons);
        QFETCH(qreal, logo);
        const SizeClass::Class c = SizeClass::of(width);
        const qreal h = ShellGeometry::logoHeight(c, QSizeF(286, 100), width, buttons);
        QCOMPARE(h, logo);
        // A logo limited by the room ends exactly at the gap, so the small tolerance absorbs
        // rounding. A height of 0 is left out: nothing is drawn, and the margin alone could break
        // the condition.
        if (h > 0)
            QVERIFY(ShellGeometry::logoX(c) + h * 286 / 100 + ShellGeometry::LOGO_GAP <= width - buttons + 1e-9);
    }

    void flags_data()
    {
        QTest::addColumn<QSizeF>("stage");
        QTest::addColumn<QRectF>("ita");
        QTest::addColumn<QRectF>("eng");
        const QSizeF skin(200, 140);
        // The pair is centred on the stage: 40 free at the left, between the flags and at the
        // right (180 + 100 = 280 of 320). The flags end 60 above the bottom, 355 + 65 = 420 of
        // 480.
        QTest::newRow("320") << QSizeF(320, 480) << QRectF(40, 355, 100, 65) << QRectF(180, 355, 100, 65);
        // Here the flags have the skin's own size, 200 × 140, with 60 free at each side and 100
        // below.
        QTest::newRow("720") << QSizeF(720, 1280) << QRectF(60, 1040, 200, 140) << QRectF(460, 1040, 200, 140);
        // The size is 300 × 200, though scaling the skin to 300 wide would give a height of 210.
        // The side margins are 150 and the space below is 250.
        QTest::newRow("1080") << QSizeF(1080, 1920) << QRectF(150, 1470, 300, 200) << QRectF(630, 1470, 300, 200);
    }
    void flags()
    {
        QFETCH(QSizeF, stage);
        QFETCH(QRectF, ita);
        QFETCH(QRectF, eng);
        const SizeClass::Class c = SizeClass::of(stage.width());
        QCOMPARE(ShellGeometry::flagRect(c, stage, QSizeF(200, 140), true), ita);
        QCOMPARE(ShellGeometry::flagRect(c, stage, QSizeF(200, 140), false), eng);
    }

    void menuTiles()
    {
        SessionManager *session = SessionManager::instance();
        // items() takes no language and reads the session's, so the language has to be set right
        // before each call. The lists taken earlier are compared with later ones below.
        const auto itemsIn = [session](const char *language) {
            session->setSessionLanguage(QLatin1String(language));
            return MenuItems::items();
        };
        const auto ita = itemsIn("ita");
        const auto eng = itemsIn("eng");
        const auto other = itemsIn("deu");
        QCOMPARE(ita.size(), 13);
        QCOMPARE(ita.at(0).label, QStringLiteral("NOTIZIE"));
        QCOMPARE(eng.at(0).label, QStringLiteral("NEWS"));
        QCOMPARE(ita.at(7).label, QStringLiteral("COME ARRIVARE"));
        QCOMPARE(eng.at(11).label, QStringLiteral("GIFT IDEAS"));
        QCOMPARE(other.at(1).label, QStringLiteral("STORES")); // anything but "ita" reads as English
        QCOMPARE(ita.last().id, QStringLiteral("Ticket"));
        // The last tile has an id but neither label nor texture: it is the blank one.
        QVERIFY(ita.last().label.isEmpty() && ita.last().texture.isEmpty());
        // Language may change the labels but not the ids or their order, so a position means the
        // same tile in both.
        for (int i = 0; i < 13; ++i)
            QCOMPARE(ita.at(i).id, eng.at(i).id);
    }

    // The grid's model relabels its tiles in place when the session language changes, and hands the
    // menu's event the tile as {id, label, texture}.
    void menuModelFollowsTheLanguage()
    {
        SessionManager *session = SessionManager::instance();
        // Set before the model is built, so that the switch to "eng" below is a real change
        // whatever language an earlier test left.
        session->setSessionLanguage(QStringLiteral("ita"));
        MenuItemsModel model;
        // Watches the model for as long as the test runs and turns any breach of the item model's
        // rules, such as a bad index, into a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.value(MenuItemsModel::EntryRole), QByteArray("entry"));
        QCOMPARE(roles.value(MenuItemsModel::LabelRole), QByteArray("label"));
        QCOMPARE(roles.value(MenuItemsModel::TextureRole), QByteArray("texture"));
        QCOMPARE(model.rowCount(), 13);
        const auto at = [&model](int row, int role) { return model.data(model.index(row), role).toString(); };
        QCOMPARE(at(0, MenuItemsModel::EntryRole), QStringLiteral("News"));
        QCOMPARE(at(0, MenuItemsModel::LabelRole), QStringLiteral("NOTIZIE"));
        QCOMPARE(at(0, MenuItemsModel::TextureRole), QStringLiteral("01_news"));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        session->setSessionLanguage(QStringLiteral("eng"));
        // One signal has to cover the whole relabelling. Its arguments are the first index, the
        // last index and the roles, checked in turn below.
        QCOMPARE(changed.size(), 1);
        // Every tile but the blank one and those spelt alike in both languages changes its label.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        // The range ends at row 11, the last tile with a label. Row 12, the blank one, has the
        // same empty label in both languages.
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 11);
        // Naming only the label role tells views that entry and texture are unchanged.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{MenuItemsModel::LabelRole});
        QCOMPARE(at(0, MenuItemsModel::LabelRole), QStringLiteral("NEWS"));
        QCOMPARE(at(7, MenuItemsModel::LabelRole), QStringLiteral("DIRECTIONS"));
        QCOMPARE(at(1, MenuItemsModel::EntryRole), QStringLiteral("Negozi"));
        QCOMPARE(model.get(11), (QVariantMap{{QStringLiteral("id"), QStringLiteral("Gift")},
                                             {QStringLiteral("label"), QStringLiteral("GIFT IDEAS")},
                                             {QStringLiteral("texture"), QStringLiteral("01_gift")}}));
        // Valid rows are 0 to 12. One past the end and a negative row both give an empty map.
        QVERIFY(model.get(13).isEmpty());
        QVERIFY(model.get(-1).isEmpty());
        // Nothing to relabel: no change reported.
        model.relabel();
        session->setSessionLanguage(QStringLiteral("deu"));
        // "deu" shows the same English labels as "eng", so the count stays at 1: what matters is
        // whether a label changed, not whether the language code did.
        QCOMPARE(changed.size(), 1);
        session->setSessionLanguage(QStringLiteral("ita"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(at(7, MenuItemsModel::LabelRole), QStringLiteral("COME ARRIVARE"));
        QCOMPARE(model.get(12).value(QStringLiteral("label")).toString(), QString());
    }

    void slideshowPages()
    {
        // Only the exact value "true" puts an item on the carousel; the order is the document's.
        QDomDocument doc;
        // Five items in a row, of which only a and e qualify: b lacks the attribute, c has
        // capitals and d a leading blank.
        QVERIFY(bool(doc.setContent(QByteArrayLiteral(
            "<data><item slideshow=\"true\"><title>a</title></item><item><title>b</title></item>"
            "<item slideshow=\"TRUE\"><title>c</title></item><item slideshow=\" true\"><title>d</title></item>"
            "<item slideshow=\"true\"><title>e</title></item></data>"))));
        QVariantList news;
        // Walks over elements only and wraps each one in a QVariant, the form in which
        // slideshowItems() takes its list.
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            news.append(QVariant::fromValue(ContentElement(e)));
        QStringList titles;
        for (const QVariant &v : Shell::instance()->slideshowItems(news))
            titles.append(v.value<ContentElement>().text(QStringLiteral("title")));
        QCOMPARE(titles, (QStringList{QStringLiteral("a"), QStringLiteral("e")}));
        QVERIFY(Shell::instance()->slideshowItems(QVariantList{}).isEmpty());
        // A document without highlighted items gives an empty carousel.
        news.removeAt(4);
        // The higher index goes first. Removing 0 before 4 would shift e down to 3 and leave it in
        // the list.
        news.removeAt(0);
        QVERIFY(Shell::instance()->slideshowItems(news).isEmpty());
    }

    void pictureFit_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<QRectF>("expected");
        // Height decides: 300 / 900 is a third, which gives 200 × 300, and half of the remaining
        // 78 puts x at 39.
        QTest::newRow("portrait fills the height") << QSizeF(600, 900) << QSizeF(278, 300) << QRectF(39, 0, 200, 300);
        // Width decides: 278 / 800 × 400 = 139, and (300 - 139) / 2 = 80.5 centres it vertically.
        QTest::newRow("landscape fills the width") << QSizeF(800, 400) << QSizeF(278, 300) << QRectF(0, 80.5, 278, 139);
        // Filling the height would take a factor of 5 and a width of 500, too much for 200. The
        // width's factor of 2 applies, giving 200 × 240 at y = 180. A small picture is thus
        // enlarged.
        QTest::newRow("tall portrait limited by width") << QSizeF(100, 120) << QSizeF(200, 600) << QRectF(0, 180, 200, 240);
        // A default QSizeF is -1 × -1, not 0 × 0. The result must be an empty rectangle and not
        // one computed from negative sides.
        QTest::newRow("empty") << QSizeF() << QSizeF(278, 300) << QRectF();
    }
    void pictureFit()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QSizeF, frame);
        QFETCH(QRectF, expected);
        QCOMPARE(PictureFit::fit(picture, frame), expected);
    }
};

QTEST_GUILESS_MAIN(TestShellRules)
#include "tst_shell_rules.moc"
