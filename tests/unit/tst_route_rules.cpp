// The route screen's rules without a window: texts per view and language, marker and label
// placement, tap targets, the painted route line, and the views it opens in turn.
#include "TestSupport.h"
#include "session/SessionManager.h"
#include "plan/MapPictures.h"
#include "site/LocationCode.h"
#include "site/MapSite.h"
#include "routing/PathFinderController.h"
#include "content/DataManager.h"
#include "plan/PlanGeometry.h"
#include "plan/PlanTargetModel.h"
#include "plan/RoutePainter.h"
#include "routing/RoutePlanner.h"
#include "routing/RouteTexts.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using RouteTexts::View;

namespace {

QColor pixel(const QImage &image, const QPointF &at)
{
    return image.pixelColor(at.toPoint());
}

bool isRoute(const QColor &c)
{
    return c.alpha() > 200 && c.red() > 140 && c.green() < 60 && c.blue() < 70;
}

} // namespace

class TestRouteRules : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::Sandbox> m_sandbox;

    // A controller showing the plan 320 wide (plan scale 3.125) that settles at once.
    std::unique_ptr<PathFinderController> controller()
    {
        auto c = std::make_unique<PathFinderController>();
        c->scene()->setPlanWidth(320);
        c->scene()->setSettleDelay(0);
        return c;
    }
    // A marker's label as the scene places it at rest with the whole plan in sight.
    static QRectF placedLabel(PathFinderController &c, const QString &role)
    {
        c.scene()->layoutLabels(1, QRectF(0, 0, 320, 320));
        for (const QVariant &entry : c.scene()->markerLabels()) {
            const QVariantMap e = entry.toMap();
            if (e.value(QStringLiteral("role")).toString() == role && !e.value(QStringLiteral("text")).toString().isEmpty())
                return {e.value(QStringLiteral("x")).toReal(), e.value(QStringLiteral("y")).toReal(),
                        e.value(QStringLiteral("width")).toReal(), e.value(QStringLiteral("height")).toReal()};
        }
        return {};
    }
    // Waits until the view's grid has been read and what follows it has run.
    static void settle(PathFinderController &c)
    {
        QTRY_VERIFY(c.gridReady());
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        m_sandbox = std::make_unique<TestSupport::Sandbox>();
        SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
        TestSupport::failOnAnyWarning();
    }
    void cleanup() { m_sandbox.reset(); }

    void descriptions_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("italian");
        QTest::addColumn<int>("floor");
        QTest::addColumn<int>("other");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, View v, bool ita, int floor, int other, const char *text) {
            QTest::newRow(name) << int(v) << ita << floor << other << QString::fromUtf8(text);
        };
        row("only T ita", View::DestinationOnly, true, 0, -1, "Il negozio selezionato si trova al Piano Terra");
        row("only P ita", View::DestinationOnly, true, 1, -1, "Il negozio selezionato si trova al Primo Piano");
        row("only S ita", View::DestinationOnly, true, 2, -1, "Il negozio selezionato si trova al Secondo Piano");
        row("only T eng", View::DestinationOnly, false, 0, -1, "Selected store is on the Ground Floor");
        row("only P eng", View::DestinationOnly, false, 1, -1, "Selected store is on the First Floor");
        row("only S eng", View::DestinationOnly, false, 2, -1, "Selected store is on the Second Floor");
        row("same ita", View::SameFloor, true, 1, -1, "Il negozio di partenza si trova sullo stesso piano");
        row("same eng", View::SameFloor, false, 1, -1, "Starting store is on the same floor");
        row("first T->P ita", View::FirstLeg, true, 0, 1,
            "Ti trovi al Piano Terra. <br>Raggiungi la scala mobile<br>e vai al Primo Piano");
        row("first P->S ita", View::FirstLeg, true, 1, 2,
            "Ti trovi al Primo Piano. <br>Raggiungi la scala mobile<br>e vai al Secondo Piano");
        row("first S->T ita", View::FirstLeg, true, 2, 0,
            "Ti trovi al Secondo Piano. <br>Raggiungi la scala mobile<br>e vai al Piano Terra");
        row("first T->S eng", View::FirstLeg, false, 0, 2,
            "You are on the Ground Floor.<br>Head to the escalator<br>and move to the Second Floor");
        row("first P->T eng", View::FirstLeg, false, 1, 0,
            "You are on the First Floor.<br>Head to the escalator<br>and move to the Ground Floor");
        row("first S->P eng", View::FirstLeg, false, 2, 1,
            "You are on the Second Floor.<br>Head to the escalator<br>and move to the First Floor");
        row("second T ita", View::SecondLeg, true, 0, -1,
            "Adesso sei al Piano Terra.<br>Segui il tracciato per arrivare al negozio. ");
        row("second P ita", View::SecondLeg, true, 1, -1,
            "Adesso si al Primo Piano. <br>Segui il tracciato per arrivare al negozio. ");
        row("second S ita", View::SecondLeg, true, 2, -1,
            "Adesso sei al Secondo Piano. <br>Segui il tracciato per arrivare al negozio. ");
        row("second T eng", View::SecondLeg, false, 0, -1,
            "Now you are on the Ground Floor. <br>Follow the path to arrive to the store");
        row("second P eng", View::SecondLeg, false, 1, -1,
            "Now you are on the First Floor. <br>Follow the path to arrive to the store");
        row("second S eng", View::SecondLeg, false, 2, -1,
            "Now you are on the Second Floor. <br>Follow the path to arrive to the store");
        row("no floor", View::DestinationOnly, false, -1, -1, "");
    }
    void descriptions()
    {
        QFETCH(int, view);
        QFETCH(bool, italian);
        QFETCH(int, floor);
        QFETCH(int, other);
        QFETCH(QString, text);
        SessionManager::instance()->setSessionLanguage(italian ? QStringLiteral("ita") : QStringLiteral("eng"));
        QCOMPARE(RouteTexts::description(View(view), floor, other), text);
    }

    void labelPlacement_data()
    {
        QTest::addColumn<qreal>("firstTop");
        QTest::addColumn<qreal>("secondTop");
        QTest::addColumn<bool>("firstAbove");
        QTest::newRow("first higher") << 10.0 << 50.0 << true;
        QTest::newRow("first lower") << 80.0 << 50.0 << false;
        QTest::newRow("equal tops: first below") << 50.0 << 50.0 << false;
    }
    void labelPlacement()
    {
        QFETCH(qreal, firstTop);
        QFETCH(qreal, secondTop);
        QFETCH(bool, firstAbove);
        const QRectF first(100, firstTop, 13, 13), second(300, secondTop, 48, 40);
        QCOMPARE(PlanGeometry::firstLabelAbove(first, second), firstAbove);
    }

    void markersGrowWithTheStage_data()
    {
        QTest::addColumn<qreal>("stageWidth");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("320") << 320.0 << 1.0;
        QTest::newRow("480") << 480.0 << 1.0;
        QTest::newRow("720") << 720.0 << 1.5;
        QTest::newRow("1080") << 1080.0 << 2.25;
        QTest::newRow("1600") << 1600.0 << 2.25;
    }
    void markersGrowWithTheStage()
    {
        QFETCH(qreal, stageWidth);
        QFETCH(qreal, scale);
        QCOMPARE(PlanGeometry::markerScale(stageWidth), scale);
    }

    void geometry()
    {
        // 320 wide: plan scale 3.125, a cell is 2.56 pixels; T1's cell (26, 66).
        QCOMPARE(PlanGeometry::cellSize(3.125), 2.56);
        QCOMPARE(PlanGeometry::cellCentre({26, 66}, 3.125), QPointF(212 / 3.125, 532 / 3.125));
        const QRectF marker = PlanGeometry::circleMarker({26, 66}, 1);
        QCOMPARE(marker, QRectF(212 - 21, 532 - 21, 42, 42));
        // T1's target corner (202, 497): at scale 1 a 60-pixel square moved 3 up and left.
        QCOMPARE(PlanGeometry::target({202, 497}, 1), QRectF(199, 494, 60, 60));
        QCOMPARE(PlanGeometry::target({202, 497}, 2), QRectF(98, 245.5, 30, 30));
    }

    void restingTop_data()
    {
        QTest::addColumn<qreal>("area");
        QTest::addColumn<qreal>("plan");
        QTest::addColumn<qreal>("clearTop");
        QTest::addColumn<qreal>("top");
        // A tall screen: centred, clear of the controls already.
        QTest::newRow("centred") << 1180.0 << 691.0 << 240.0 << 244.5;
        QTest::newRow("controls end at the centred top") << 1000.0 << 600.0 << 200.0 << 200.0;
        // A short screen: lowered under the controls.
        QTest::newRow("lowered under the controls") << 640.0 << 345.0 << 200.0 << 200.0;
        // Lowered only until its bottom meets the area's.
        QTest::newRow("bottom on the area's bottom") << 420.0 << 307.2 << 150.0 << 112.8;
        // Taller than the area: centred, its edges out on both sides alike.
        QTest::newRow("taller than the area") << 400.0 << 500.0 << 150.0 << -50.0;
    }
    void restingTop()
    {
        QFETCH(qreal, area);
        QFETCH(qreal, plan);
        QFETCH(qreal, clearTop);
        QFETCH(qreal, top);
        QCOMPARE(PlanGeometry::restingTop(area, plan, clearTop), top);
    }

    void overlappingTargetsGoToTheHigherNumber()
    {
        const QList<PlanGeometry::Target> targets = {
            {QStringLiteral("T7"), {0, 0, 60, 60}},
            {QStringLiteral("T8"), {40, 0, 60, 60}},
        };
        QCOMPARE(PlanGeometry::targetAt(targets, {20, 20}), QStringLiteral("T7"));
        QCOMPARE(PlanGeometry::targetAt(targets, {50, 20}), QStringLiteral("T8"));
        QCOMPARE(PlanGeometry::targetAt(targets, {200, 20}), QString());
    }

    // The plan's view reads the targets as an item model: a new plan of the same units moves the
    // squares in place, another set of units replaces them.
    void targetModel()
    {
        using Target = PlanTargetModel::Target;
        PlanTargetModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counted(&model, &PlanTargetModel::countChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const Target t1{QStringLiteral("T1"), {10, 20, 57, 57}, QStringLiteral("skin-a")};
        const Target t2{QStringLiteral("T2"), {40, 20, 57, 57}, QStringLiteral("skin-b")};
        const Target t3{QStringLiteral("T3"), {90, 5, 57, 57}, QStringLiteral("skin-a")};
        model.setTargets({t1, t2, t3});
        QCOMPARE(model.count(), 3);
        QCOMPARE(counted.size(), 1);
        QCOMPARE(reset.size(), 1);
        const QModelIndex second = model.index(1);
        const QHash<int, QByteArray> roles = model.roleNames();
        const QList<std::pair<QByteArray, QVariant>> expected = {
            {"code", QStringLiteral("T2")}, {"squareX", 40.0}, {"squareY", 20.0}, {"squareSide", 57.0},
            {"skin", QStringLiteral("skin-b")}};
        for (const auto &[name, value] : expected)
            QCOMPARE(model.data(second, roles.key(name)), value);
        QCOMPARE(model.get(1), (QVariantMap{{QStringLiteral("code"), QStringLiteral("T2")},
                                            {QStringLiteral("x"), 40.0},
                                            {QStringLiteral("y"), 20.0},
                                            {QStringLiteral("size"), 57.0},
                                            {QStringLiteral("skin"), QStringLiteral("skin-b")}}));
        QVERIFY(model.get(3).isEmpty());

        // The same units at another scale: only the rows that moved change, no reset.
        Target moved = t2;
        moved.rect = {20, 10, 28, 28};
        model.setTargets({t1, moved, t3});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(model.get(1).value(QStringLiteral("size")).toReal(), 28.0);
        model.setTargets({t1, moved, t3});
        QCOMPARE(changed.size(), 1);
        // Another set of units, and none at all.
        model.setTargets({t3});
        QCOMPARE(reset.size(), 2);
        QCOMPARE(model.data(model.index(0), PlanTargetModel::CodeRole).toString(), QStringLiteral("T3"));
        model.setTargets({});
        QCOMPARE(model.count(), 0);
        QCOMPARE(counted.size(), 3);
    }

    void routeLineInRouteRed()
    {
        // A horizontal run from (1, 1) to (6, 1) on cells of 10 pixels, 3 wide: centres at y 15.
        const QImage line = RoutePainter::routeLine({{{6, 1}, {5, 1}}, {{5, 1}, {1, 1}}}, 8, 4, 10, 3);
        QCOMPARE(line.size(), QSize(80, 40));
        // 3 pixels about y 15: rows 14 and 15 covered, rows 13 and 16 half, nothing beyond.
        QCOMPARE(pixel(line, {40, 15}).rgb() & 0xFFFFFF, QRgb(0xA5282C));
        QCOMPARE(pixel(line, {40, 14}).rgba(), pixel(line, {40, 15}).rgba());
        for (const int y : {13, 16})
            QVERIFY(pixel(line, {40, qreal(y)}).alpha() > 90 && pixel(line, {40, qreal(y)}).alpha() < 170);
        QCOMPARE(pixel(line, {40, 17}).alpha(), 0);
        QCOMPARE(pixel(line, {40, 12}).alpha(), 0);
        QCOMPARE(pixel(line, {5, 35}).alpha(), 0);
        QVERIFY(RoutePainter::routeLine({}, 8, 4, 10, 3).isNull() == false);
    }

    void circleMarkerPicture()
    {
        // 42 plan pixels at plan scale 2: 21 pixels, circle of radius 10 centred at (10, 10).
        const QImage c = RoutePainter::circle(QColor::fromRgb(0xCC3300), 42, 20, 20, 2);
        QCOMPARE(c.size(), QSize(21, 21));
        QCOMPARE(c.pixelColor(10, 10).rgb() & 0xFFFFFF, QRgb(0xCC3300));
        QCOMPARE(c.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(c.pixelColor(20, 20).alpha(), 0);
    }

    // The views' mode texts are the screen's: "" for the store alone, "0" one floor, "2" the first
    // leg, "1" the second; the continue moves only from the first leg to the second.
    void plannerModes()
    {
        using Start = RoutePlanner::Start;
        QCOMPARE(RoutePlanner::DESTINATION_ONLY, QString());
        QCOMPARE(RoutePlanner::SAME_FLOOR, QStringLiteral("0"));
        QCOMPARE(RoutePlanner::FROM_ESCALATOR, QStringLiteral("1"));
        QCOMPARE(RoutePlanner::TO_ESCALATOR, QStringLiteral("2"));

        RoutePlanner p;
        p.showDestination(QStringLiteral(" T 12 "));
        QCOMPARE(p.destination(), QStringLiteral("T12"));
        QCOMPARE(p.mode(), RoutePlanner::DESTINATION_ONLY);
        QVERIFY(!p.routeShown());
        QVERIFY(!p.continueRoute());
        QCOMPARE(p.chooseStart(QStringLiteral("T12 ")), Start::Unchanged);
        QCOMPARE(p.mode(), RoutePlanner::DESTINATION_ONLY);

        QCOMPARE(p.chooseStart(QStringLiteral("T 1")), Start::SameFloor);
        QCOMPARE(p.mode(), RoutePlanner::SAME_FLOOR);
        QVERIFY(p.routeShown());
        QVERIFY(p.sameFloorLeg());
        QVERIFY(!p.continueRoute());

        QCOMPARE(p.chooseStart(QStringLiteral("S15a")), Start::FirstLeg);
        QCOMPARE(p.mode(), RoutePlanner::TO_ESCALATOR);
        QCOMPARE(p.originFloor(), 2);
        QVERIFY(!p.escalator());
        const auto first = p.firstLeg();
        QVERIFY(first && p.escalator());
        QCOMPARE(first->to, p.escalator()->tile);
        QVERIFY(p.continueRoute());
        QCOMPARE(p.mode(), RoutePlanner::FROM_ESCALATOR);
        QVERIFY(p.routeShown());
        QVERIFY(!p.continueRoute());
        const auto second = p.secondLeg();
        QVERIFY(second);
        QCOMPARE(second->from, p.escalator()->tile);
        // Without a grid no route is found.
        QVERIFY(p.solve(*second).cells.isEmpty());

        p.showDestination(QStringLiteral("P34"));
        QCOMPARE(p.mode(), RoutePlanner::DESTINATION_ONLY);
        QVERIFY(!p.escalator());
        // A start with no cell has no leg, and chooses no escalator.
        QCOMPARE(p.chooseStart(QStringLiteral("X5")), Start::FirstLeg);
        QVERIFY(!p.firstLeg());
        QVERIFY(!p.escalator());

        // Letters that name no floor are compared as letters: unknown is not one floor.
        p.showDestination(QStringLiteral("X1"));
        QCOMPARE(p.chooseStart(QStringLiteral("Y2")), Start::FirstLeg);
        QCOMPARE(p.mode(), RoutePlanner::TO_ESCALATOR);
        QCOMPARE(p.chooseStart(QStringLiteral("X2")), Start::SameFloor);
    }

    void escalatorChoice_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("escalator");
        QTest::newRow("T1 row 66") << "T1" << "P39" << "B";
        QTest::newRow("P1 row 67") << "P1" << "S26" << "A";
        QTest::newRow("S15a row 105") << "S15a" << "T12" << "A";
    }
    void escalatorChoice()
    {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QString, escalator);
        auto c = controller();
        c->update(destination, QStringLiteral("shop"));
        settle(*c);
        c->findPathFrom(origin);
        QCOMPARE(c->mode(), RoutePlanner::TO_ESCALATOR);
        QTRY_VERIFY(c->goVisible());
        QCOMPARE(c->escalatorKey(), escalator);
        const QPoint cell = escalator == QLatin1String("A") ? QPoint(28, 95) : QPoint(47, 38);
        QCOMPARE(c->escalatorMarker().rect.center(), PlanGeometry::cellCentre(cell, 3.125));
        QCOMPARE(c->result(), QStringLiteral("solved"));
        // The first leg ends at the escalator's cell and is drawn.
        QCOMPARE(c->routeCellList().first(), cell);
        QVERIFY(c->scene()->routeVisible());
        QCOMPARE(c->floor(), LocationCode::floorOf(origin));
    }

    // The sentence screen readers take for the plan follows the views: the store alone, then the
    // route with the escalator once the first leg knows it, the same on the second leg, and the
    // language of a later showing.
    void spokenSummary_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QVariant>("start");
        QTest::addColumn<QString>("alone");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("aloneItalian");
        // The route screen reads the directory for the names on its plan, so the sentence names the
        // stores it finds there.
        QTest::newRow("same floor, start by code")
            << "T12" << QVariant(QStringLiteral("T1")) << "Calzoleria Fiore, on the ground floor."
            << "From Orologeria Minuti to Calzoleria Fiore, on the ground floor."
            << QString::fromUtf8("Da Orologeria Minuti a Calzoleria Fiore, al piano terra.")
            << QString::fromUtf8("Calzoleria Fiore, al piano terra.");
        QTest::newRow("two floors, start by record")
            << "S26"
            << QVariant(QVariantMap{{QStringLiteral("placeholder"), QStringLiteral("P1")},
                                    {QStringLiteral("name"), QStringLiteral("Bar &#038; <b>Co</b>")}})
            << "Ninfea, on the second floor."
            << "From Bar & Co on the first floor to Ninfea, take escalator A to the second floor."
            << QString::fromUtf8("Da Bar & Co al primo piano a Ninfea, prendi la scala mobile A fino al secondo piano.")
            << QString::fromUtf8("Ninfea, al secondo piano.");
    }
    void spokenSummary()
    {
        QFETCH(QString, destination);
        QFETCH(QVariant, start);
        QFETCH(QString, alone);
        QFETCH(QString, route);
        QFETCH(QString, italian);
        QFETCH(QString, aloneItalian);
        auto c = controller();
        QSignalSpy changed(c.get(), &PathFinderController::summaryChanged);
        QCOMPARE(c->spokenSummary(), QString());
        c->showing();
        QTRY_VERIFY(!DataManager::instance()->all().isEmpty());
        c->update(destination, QStringLiteral("shop"));
        settle(*c);
        QCOMPARE(c->spokenSummary(), alone);
        c->findPath(start);
        if (c->mode() == RoutePlanner::TO_ESCALATOR) {
            QTRY_VERIFY(c->goVisible());
            QCOMPARE(c->spokenSummary(), route);
            c->continueRoute();
            settle(*c);
        } else {
            settle(*c);
        }
        QCOMPARE(c->spokenSummary(), route);
        QVERIFY(changed.count() >= 3);
        SessionManager::instance()->setSessionLanguage(QStringLiteral("ita"));
        changed.clear();
        c->showing();
        QVERIFY(changed.count() > 0);
        QTRY_COMPARE(c->spokenSummary(), italian);
        // The find button puts the store back alone.
        c->findPressed();
        settle(*c);
        QCOMPARE(c->spokenSummary(), aloneItalian);
    }

    void destinationOnlyView()
    {
        auto c = controller();
        QSignalSpy settled(c->scene(), &PlanScene::settled);
        c->update(QStringLiteral("T12"), QStringLiteral("shop"));
        QCOMPARE(c->mode(), QString());
        QCOMPARE(c->title(), QStringLiteral("GROUND FLOOR"));
        QCOMPARE(c->description(), QStringLiteral("Selected store is on the Ground Floor"));
        QVERIFY(!c->planShown()); // the spinner is seen until the plan has settled
        settle(*c);
        QCOMPARE(settled.count(), 1);
        QVERIFY(c->planShown());
        const MapMarker d = c->destinationMarker();
        QVERIFY(d.visible);
        QCOMPARE(d.label, QStringLiteral("DESTINATION"));
        QCOMPARE(d.rect.center(), PlanGeometry::cellCentre({54, 42}, 3.125));
        // The lit unit is T12's outline. Its label is asked above; T12's unit lies above its
        // entrance, so the label moves to the nearest free side, leaving the lit unit in sight.
        QCOMPARE(d.unitRect, QRectF(QPointF(424, 256) / 3.125, QSizeF(64, 80) / 3.125));
        QVERIFY(d.labelAbove);
        const QRectF label = placedLabel(*c, d.role);
        QVERIFY(!label.isEmpty());
        QVERIFY(!label.intersects(d.unitRect));
        QVERIFY(!label.intersects(d.rect));
        QVERIFY(!c->originMarker().visible);
        QVERIFY(!c->escalatorMarker().visible);
        QVERIFY(!c->scene()->routeVisible());
        QCOMPARE(c->cellSize(), 2.56);
    }

    void sameFloorRouteIsDrawnAtOnce()
    {
        auto c = controller();
        c->update(QStringLiteral("T12"), QStringLiteral("shop"));
        settle(*c);
        const int generation = c->generation();
        c->findPath(QVariantMap{{QStringLiteral("placeholder"), QStringLiteral(" T 111")}});
        // No new view: the route is there before any event is handled.
        QCOMPARE(c->generation(), generation);
        QCOMPARE(c->originPlace(), QStringLiteral("T111"));
        QCOMPARE(c->mode(), RoutePlanner::SAME_FLOOR);
        QCOMPARE(c->description(), QStringLiteral("Starting store is on the same floor"));
        QCOMPARE(c->result(), QStringLiteral("solved"));
        QVERIFY(c->scene()->routeVisible());
        const QList<QPoint> cells = c->routeCellList();
        QCOMPARE(cells.first(), QPoint(54, 42)); // the route runs from the destination
        // Each step to a neighbouring cell; the last one next to the origin T111 (76, 81).
        for (qsizetype i = 1; i < cells.size(); ++i)
            QVERIFY(qAbs(cells[i].x() - cells[i - 1].x()) <= 1 && qAbs(cells[i].y() - cells[i - 1].y()) <= 1);
        QVERIFY(qAbs(cells.last().x() - 76) <= 1 && qAbs(cells.last().y() - 81) <= 1);
        // What is drawn: the line in route red through the centre of a middle cell of the route.
        const QImage line = MapPictures::instance()->picture(c->scene()->routePicture());
        QCOMPARE(line.size(), RoutePainter::gridPictureSize(125, c->scene()->planImageSize().height() / 8, 2.56));
        QVERIFY(isRoute(pixel(line, PlanGeometry::cellCentre(cells[cells.size() / 2], 3.125))));
        // The line is a cell wide on the plan, never under 4 pixels.
        QCOMPARE(c->scene()->routeWidth(), 4.0);
        // T111 lies lower on the plan than T12: its label is asked below, the destination's above;
        // neither placed label covers a lit unit or a marker.
        QVERIFY(c->originMarker().visible);
        QVERIFY(!c->originMarker().labelAbove);
        QVERIFY(c->destinationMarker().labelAbove);
        for (const MapMarker &m : {c->originMarker(), c->destinationMarker()}) {
            const QRectF label = placedLabel(*c, m.role);
            QVERIFY(!label.isEmpty());
            for (const MapMarker &other : {c->originMarker(), c->destinationMarker()})
                QVERIFY(!label.intersects(other.unitRect) && !label.intersects(other.rect));
        }
        QCOMPARE(c->originMarker().label, QStringLiteral("YOU ARE HERE"));
    }

    void twoLegsThroughTheEscalator()
    {
        auto c = controller();
        SessionManager::instance()->setSessionLanguage(QStringLiteral("ita"));
        c->update(QStringLiteral("P1"), QStringLiteral("shop"));
        settle(*c);
        c->findPathFrom(QStringLiteral("T1"));
        QCOMPARE(c->title(), QStringLiteral("PIANO TERRA"));
        QCOMPARE(c->description(),
                 QStringLiteral("Ti trovi al Piano Terra. <br>Raggiungi la scala mobile<br>e vai al Primo Piano"));
        QVERIFY(!c->goVisible());
        QTRY_VERIFY(c->goVisible());
        QVERIFY(c->originMarker().visible);
        QVERIFY(!c->destinationMarker().visible);
        QCOMPARE(c->escalatorKey(), QStringLiteral("B"));
        QCOMPARE(c->goLabel(), QStringLiteral("PROSEGUI"));
        // Escalator B (row 38) is higher than T1 (row 66): its label goes above.
        QVERIFY(!c->originMarker().labelAbove);
        QVERIFY(c->escalatorMarker().labelAbove);

        QSignalSpy resets(c.get(), &PathFinderController::resetRequested);
        c->continueRoute();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(c->mode(), RoutePlanner::FROM_ESCALATOR);
        QVERIFY(!c->goVisible());
        QCOMPARE(c->description(), QString());
        QCOMPARE(c->title(), QStringLiteral("PRIMO PIANO"));
        settle(*c);
        QCOMPARE(c->floor(), 1);
        QCOMPARE(c->description(),
                 QStringLiteral("Adesso si al Primo Piano. <br>Segui il tracciato per arrivare al negozio. "));
        QVERIFY(c->destinationMarker().visible);
        QVERIFY(!c->originMarker().visible);
        QCOMPARE(c->escalatorMarker().rect.center(), PlanGeometry::cellCentre({47, 38}, 3.125));
        QCOMPARE(c->result(), QStringLiteral("solved"));
        QCOMPARE(c->routeCellList().first(), QPoint(31, 67)); // P1's cell

        // The find button puts the store alone back on its floor, ready for a new start.
        c->findPressed();
        QCOMPARE(c->mode(), QString());
        QCOMPARE(c->description(), QStringLiteral("Il negozio selezionato si trova al Primo Piano"));
        settle(*c);
        QVERIFY(c->destinationMarker().visible);
        QVERIFY(!c->escalatorMarker().visible);
        QVERIFY(!c->scene()->routeVisible());
    }

    void theDestinationItselfChangesNothing()
    {
        auto c = controller();
        c->update(QStringLiteral("S15a"), QStringLiteral("shop"));
        settle(*c);
        const int generation = c->generation();
        c->findPathFrom(QStringLiteral("S15a"));
        QCOMPARE(c->mode(), QString());
        QCOMPARE(c->generation(), generation);
        QVERIFY(!c->scene()->routeVisible());
        QVERIFY(!c->originMarker().visible);
        c->findPressed(); // in the destination-only view the find button only raises its event
        QCOMPARE(c->generation(), generation);
    }

    void aLateViewNeverOverwritesTheCurrentOne()
    {
        auto c = controller();
        QSignalSpy settled(c->scene(), &PlanScene::settled);
        c->update(QStringLiteral("S26"), QStringLiteral("shop"));
        c->update(QStringLiteral("T12"), QStringLiteral("shop")); // before the first plan has loaded
        settle(*c);
        QTest::qWait(20);
        QCOMPARE(settled.count(), 1);
        QCOMPARE(c->floor(), 0);
        QCOMPARE(c->destinationMarker().rect.center(), PlanGeometry::cellCentre({54, 42}, 3.125));

        // The same while the first leg's grid is being read: the newer destination-only view wins.
        c->findPathFrom(QStringLiteral("P1"));
        QTRY_VERIFY(c->scene()->planShown());
        c->findPressed();
        settle(*c);
        QTest::qWait(20);
        QVERIFY(!c->goVisible());
        QVERIFY(!c->escalatorMarker().visible);
        QCOMPARE(c->floor(), 0);
    }

    void codesWithoutRecord()
    {
        auto c = controller();
        // T999 names the ground floor but has no record: its floor, no marker, no route.
        c->update(QStringLiteral("T999"), QStringLiteral("shop"));
        settle(*c);
        QCOMPARE(c->title(), QStringLiteral("GROUND FLOOR"));
        QVERIFY(c->planShown());
        QVERIFY(!c->destinationMarker().visible);
        c->findPathFrom(QStringLiteral("T12"));
        QVERIFY(c->originMarker().visible);
        QVERIFY(!c->scene()->routeVisible());
        // X5 names no floor: no plan, the title kept.
        c->update(QStringLiteral("X5"), QStringLiteral("shop"));
        QTest::qWait(20);
        QCOMPARE(c->title(), QStringLiteral("GROUND FLOOR"));
        QCOMPARE(c->floor(), -1);
        QVERIFY(!c->planShown());
        QCOMPARE(c->description(), QString());
    }

    void labelsFollowTheLanguage()
    {
        auto c = controller();
        c->update(QStringLiteral("T12"), QStringLiteral("shop"));
        settle(*c);
        QCOMPARE(c->findLabel(), QStringLiteral("DIRECTIONS FROM ANOTHER STORE"));
        SessionManager::instance()->setSessionLanguage(QStringLiteral("ita"));
        QSignalSpy labels(c.get(), &PathFinderController::labelsChanged);
        QSignalSpy resets(c.get(), &PathFinderController::resetRequested);
        c->showing();
        QCOMPARE(labels.count(), 1);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(c->findLabel(), QStringLiteral("PERCORSO DA UN ALTRO NEGOZIO"));
        QCOMPARE(c->destinationMarker().label, QStringLiteral("ARRIVO"));
        c->showing();
        QCOMPARE(labels.count(), 1);
    }
};

QTEST_MAIN(TestRouteRules)
#include "tst_route_rules.moc"
