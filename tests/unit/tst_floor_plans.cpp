// The floor plan screens' plans in memory: at most the floor shown and the neighbouring floor shown
// last stay decoded; a floor released reads its plan again when it is shown again.
#include "TestSupport.h"
#include "plan/FloorPlanController.h"
#include "plan/MapPictures.h"

#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>

class TestFloorPlans : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::failOnAnyWarning(); }

    void atMostTheShownFloorAndItsNeighbourDecoded_data()
    {
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("decoded");
        QTest::newRow("one floor") << QList<int>{1} << QList<int>{1};
        QTest::newRow("neighbours") << QList<int>{0, 1} << QList<int>{0, 1};
        QTest::newRow("the far floor goes") << QList<int>{0, 1, 2} << QList<int>{1, 2};
        QTest::newRow("not a neighbour") << QList<int>{0, 2} << QList<int>{2};
        QTest::newRow("the neighbour shown last") << QList<int>{0, 2, 1} << QList<int>{1, 2};
        QTest::newRow("back to a released floor") << QList<int>{0, 1, 2, 0} << QList<int>{0, 1};
    }
    void atMostTheShownFloorAndItsNeighbourDecoded()
    {
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, decoded);
        TestSupport::Sandbox sandbox;
        std::array<std::unique_ptr<FloorPlanController>, 3> floors;
        for (int f = 0; f < 3; ++f) {
            floors[f] = std::make_unique<FloorPlanController>();
            floors[f]->setFloor(f);
            floors[f]->scene()->setSettleDelay(0);
            floors[f]->scene()->setPlanWidth(360);
        }
        for (int f : shown) {
            floors[f]->showing();
            QTRY_VERIFY(floors[f]->scene()->planShown());
        }
        for (int f = 0; f < 3; ++f) {
            const bool kept = decoded.contains(f);
            QCOMPARE(floors[f]->scene()->planShown(), kept);
            QCOMPARE(MapPictures::instance()->picture(QStringLiteral("floor%1-plan").arg(f)).isNull(), !kept);
            QCOMPARE(floors[f]->scene()->planPicture().isEmpty(), !kept);
        }
    }
};

QTEST_MAIN(TestFloorPlans)
#include "tst_floor_plans.moc"
