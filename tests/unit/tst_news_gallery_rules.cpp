// The news and gallery rules: the news row's columns by size class, the gallery's grid, pages and
// photo fit, and the content rows both lists are built from.
#include "content/ElementListModel.h"
#include "gallery/GalleryRules.h"
#include "news/NewsRules.h"
#include "shell/PictureFit.h"
#include "theme/SizeClass.h"

#include <QAbstractItemModelTester>
#include <QDomDocument>
#include <QSignalSpy>
#include <QTest>

class TestNewsGalleryRules : public QObject
{
    Q_OBJECT
private slots:
    void newsRow_data()
    {
        QTest::addColumn<qreal>("stageWidth");
        QTest::addColumn<qreal>("left");
        QTest::addColumn<qreal>("width");
        QTest::newRow("small 320") << 320.0 << 80.0 << 170.0;
        QTest::newRow("small 479") << 479.0 << 80.0 << 329.0;
        QTest::newRow("medium 480") << 480.0 << 150.0 << 280.0;
        QTest::newRow("medium 900") << 900.0 << 150.0 << 700.0;
        QTest::newRow("large 901") << 901.0 << 200.0 << 501.0;
        QTest::newRow("large 1080") << 1080.0 << 200.0 << 680.0;
    }
    void newsRow()
    {
        QFETCH(qreal, stageWidth);
        QFETCH(qreal, left);
        QFETCH(qreal, width);
        const int c = SizeClass::of(stageWidth);
        QCOMPARE(NewsRules::titleLeft(c), left);
        QCOMPARE(NewsRules::titleWidth(c, stageWidth), width);
        QCOMPARE(NewsRules::separatorX(c), left - 10);
        // The date sits 14 left of the stock label place; the row is its title and 20.
        QCOMPARE(NewsRules::dateX(), NewsRules::STOCK_LABEL_LEFT - 14);
        QCOMPARE(NewsRules::rowHeight(57), 77.0);
        // A large stage shares a short list's height out, up to twice a row's own; a long list
        // and the other classes keep the rows' own height.
        QCOMPARE(NewsRules::rowHeight(57, SizeClass::Large, 1400, 7), 154.0);
        QCOMPARE(NewsRules::rowHeight(57, SizeClass::Large, 700, 7), 100.0);
        QCOMPARE(NewsRules::rowHeight(57, SizeClass::Large, 700, 30), 77.0);
        QCOMPARE(NewsRules::rowHeight(57, SizeClass::Medium, 1400, 7), 77.0);
    }

    void grid_data()
    {
        QTest::addColumn<QSizeF>("stage");
        QTest::addColumn<QSizeF>("tile");
        QTest::addColumn<qreal>("height");
        // 320 - 40 = 280 wide: tiles 280 / 3 - 10; 480 - 60 - 80 - 20 high.
        QTest::newRow("320x480") << QSizeF(320, 480) << QSizeF(280.0 / 3 - 10, (280.0 / 3 - 10) * 0.75) << 320.0;
        QTest::newRow("720x1280") << QSizeF(720, 1280) << QSizeF(216.0 + 2.0 / 3, 162.5) << 1030.0;
        QTest::newRow("1080x1920") << QSizeF(1080, 1920) << QSizeF(336.0 + 2.0 / 3, 252.5) << 1620.0;
    }
    void grid()
    {
        QFETCH(QSizeF, stage);
        QFETCH(QSizeF, tile);
        QFETCH(qreal, height);
        const int c = SizeClass::of(stage.width());
        const qreal w = GalleryRules::gridWidth(stage.width());
        QCOMPARE(w, stage.width() - 40);
        QCOMPARE(GalleryRules::tileSize(w), tile);
        QCOMPARE(GalleryRules::gridHeight(c, stage.height()), height);
        // Three tiles and their two gaps fill a row, which the grid centres.
        QCOMPARE(GalleryRules::columns(w), 3);
        QCOMPARE(GalleryRules::rowWidth(w), 3 * tile.width() + 4);
        QVERIFY(GalleryRules::rowWidth(w) <= w);
    }

    void pages_data()
    {
        QTest::addColumn<QSizeF>("stage");
        QTest::addColumn<qreal>("subHeader");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<QPointF>("spinner");
        QTest::newRow("small") << QSizeF(320, 480) << 80.0 << QSizeF(278, 300) << QPointF(110, 90);
        QTest::newRow("medium") << QSizeF(720, 1280) << 100.0 << QSizeF(678, 1040) << QPointF(310, 540);
        QTest::newRow("large") << QSizeF(1080, 1920) << 100.0 << QSizeF(1038, 1630) << QPointF(490, 860);
    }
    void pages()
    {
        QFETCH(QSizeF, stage);
        QFETCH(qreal, subHeader);
        QFETCH(QSizeF, page);
        QFETCH(QPointF, spinner);
        const int c = SizeClass::of(stage.width());
        const QSizeF list(GalleryRules::gridWidth(stage.width()), GalleryRules::pagesHeight(c, stage.height(), subHeader));
        QCOMPARE(GalleryRules::pageSize(list), page);
        // A page and the gap after it are exactly the list's width.
        QCOMPARE(GalleryRules::pageSize(list).width() + GalleryRules::GAP, list.width());
        QCOMPARE(GalleryRules::pageSpinner(c, stage), QRectF(spinner, QSizeF(100, 100)));
    }

    void fitPhoto_data()
    {
        QTest::addColumn<QSizeF>("photo");
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<QRectF>("place");
        QTest::newRow("portrait takes the height") << QSizeF(520, 800) << QSizeF(278, 300)
                                                   << QRectF(41.5, 0, 195, 300);
        QTest::newRow("landscape takes the width") << QSizeF(800, 520) << QSizeF(278, 300)
                                                   << QRectF(0, 59.65, 278, 180.7);
        QTest::newRow("square takes the width") << QSizeF(640, 640) << QSizeF(678, 1040)
                                                << QRectF(0, 181, 678, 678);
        // A portrait photograph in a wide frame is held inside the frame.
        QTest::newRow("portrait in a wide frame") << QSizeF(500, 600) << QSizeF(1000, 300)
                                                  << QRectF(375, 0, 250, 300);
        // And a landscape one in a frame wider than itself (a tablet lying down): never cut.
        QTest::newRow("landscape in a wide frame") << QSizeF(800, 600) << QSizeF(1200, 500)
                                                   << QRectF(800.0 / 3, 0, 2000.0 / 3, 500);
        QTest::newRow("not loaded") << QSizeF(0, 0) << QSizeF(278, 300) << QRectF();
    }
    void fitPhoto()
    {
        QFETCH(QSizeF, photo);
        QFETCH(QSizeF, frame);
        QFETCH(QRectF, place);
        // The one rule of a picture in its frame, as the photo pages and the carousel use it.
        const QRectF r = PictureFit::fit(photo, frame);
        QVERIFY2(qAbs(r.x() - place.x()) < 0.01 && qAbs(r.y() - place.y()) < 0.01
                     && qAbs(r.width() - place.width()) < 0.01 && qAbs(r.height() - place.height()) < 0.01,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    // The rows of a content list: a role per field, the record itself, and a new set replacing the
    // old one row by row.
    void elementRows()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QByteArrayLiteral("<data><item><date>01-02-2024</date><title>Uno</title></item>"
                                                 "<item><date>03-04-2024</date><title>Due</title></item>"
                                                 "<item><title>Tre</title></item></data>")));
        QVariantList items;
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            items << QVariant::fromValue(ContentElement(e));

        ElementListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFields({QStringLiteral("date"), QStringLiteral("title")});
        QSignalSpy counts(&model, &ElementListModel::countChanged);
        model.setItems(items + QVariantList{QStringLiteral("not a record")});
        QCOMPARE(model.count(), 3);
        QCOMPARE(counts.count(), 1);
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.value(ElementListModel::ITEM_ROLE), QByteArray("item"));
        const int date = roles.key("date"), title = roles.key("title");
        QCOMPARE(model.data(model.index(1), date).toString(), QStringLiteral("03-04-2024"));
        QCOMPARE(model.data(model.index(2), title).toString(), QStringLiteral("Tre"));
        QCOMPARE(model.data(model.index(2), date).toString(), QString());
        QCOMPARE(model.itemAt(0).text(QStringLiteral("title")), QStringLiteral("Uno"));
        QVERIFY(model.itemAt(3).isNull());
        QVERIFY(model.itemAt(-1).isNull());

        // The same number of new rows still replaces them; an empty set empties the list.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.setItems(items.mid(1) + items.mid(0, 1));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.data(model.index(0), title).toString(), QStringLiteral("Due"));
        model.clear();
        QCOMPARE(model.count(), 0);
        QCOMPARE(counts.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestNewsGalleryRules)
#include "tst_news_gallery_rules.moc"
