// The floor plan screens' plans in memory: a floor, once loaded, stays loaded however the floors are
// visited, and its plan is kept as its file is, decoded anew for each view that shows it.
#include "TestSupport.h"
#include "plan/FloorPlanController.h"
#include "plan/MapPictures.h"
#include "site/MapSite.h"

#include <QTest>

#include <array>
#include <memory>

class TestFloorPlans : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::failOnAnyWarning(); }

    void aFloorShownStaysLoadedAndHoldsNoPixels_data()
    {
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("one floor") << QList<int>{1};
        QTest::newRow("every floor, then back to the first") << QList<int>{0, 1, 2, 0};
        QTest::newRow("not neighbours") << QList<int>{0, 2, 1, 2};
    }
    void aFloorShownStaysLoadedAndHoldsNoPixels()
    {
        QFETCH(QList<int>, shown);
        TestSupport::Sandbox sandbox;
        std::array<std::unique_ptr<FloorPlanController>, 3> floors;
        std::array<QString, 3> firstPicture;
        for (int f = 0; f < 3; ++f) {
            floors[f] = std::make_unique<FloorPlanController>();
            floors[f]->setFloor(f);
            floors[f]->scene()->setSettleDelay(0);
            floors[f]->scene()->setPlanWidth(360);
        }
        for (int f : shown) {
            floors[f]->showing();
            QTRY_VERIFY(floors[f]->scene()->planShown());
            if (firstPicture[f].isEmpty())
                firstPicture[f] = floors[f]->scene()->planPicture();
        }
        for (int f = 0; f < 3; ++f) {
            const QString picture = floors[f]->scene()->planPicture();
            if (!shown.contains(f)) {
                QVERIFY(!floors[f]->scene()->planShown());
                QVERIFY(picture.isEmpty());
                continue;
            }
            // Never read again: the picture of the first showing is still the one shown.
            QVERIFY(floors[f]->scene()->planShown());
            QCOMPARE(picture, firstPicture[f]);
            const QImage plan = MapPictures::instance()->picture(picture);
            QCOMPARE(plan, QImage(MapSite::planFile(f)));
            // Each request is a decoding of its own: nothing decoded stays with the store.
            QVERIFY(MapPictures::instance()->picture(picture).cacheKey() != plan.cacheKey());
        }
    }
};

QTEST_MAIN(TestFloorPlans)
#include "tst_floor_plans.moc"
