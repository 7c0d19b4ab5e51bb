// The plan viewport's arithmetic: fitting a plan, zoom about a point, the clamp rules in their order,
// the recovery from a scale below 1 on both kinds of screen, panning, the wheel and reset.
#include "TestSupport.h"
#include "plan/PlanViewport.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {
// A 400-wide plan 520 high (a 1000 × 1300 image), centred on a 720 high band: bound (0, 100, 400, 520).
void place(PlanViewport &v, PlanViewport::Kind kind, qreal frameTop = 0)
{
    v.setKind(kind);
    v.setFrame(v.frameFor(QRectF(0, frameTop, 400, 720 - frameTop)));
    v.fit(QSizeF(1000, 1300), 0, 720);
}

QRectF transformOf(const PlanViewport &v)
{
    return {v.x(), v.y(), v.scaleX(), v.scaleY()};
}
} // namespace

class TestPlanViewport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::failOnAnyWarning(); }

    void fit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<QRectF>("bound");
        QTest::addColumn<qreal>("planScale");
        // The route screen caps the plan at 1000 wide, at the left; a floor plan takes every pixel.
        QTest::newRow("route 1080") << int(PlanViewport::Route) << QSizeF(1080, 1920)
                                    << QRectF(0, 310, 1000, 1300) << 1.0;
        QTest::newRow("route 320") << int(PlanViewport::Route) << QSizeF(320, 480)
                                   << QRectF(0, 32, 320, 416) << 3.125;
        QTest::newRow("floor 1080") << int(PlanViewport::Floor) << QSizeF(1080, 1920)
                                    << QRectF(0, 258, 1080, 1404) << 1000.0 / 1080;
    }
    void fit()
    {
        QFETCH(int, kind);
        QFETCH(QSizeF, screen);
        QFETCH(QRectF, bound);
        QFETCH(qreal, planScale);
        PlanViewport v;
        v.setKind(PlanViewport::Kind(kind));
        QVERIFY(!v.placed());
        v.setFrame(v.frameFor(QRectF(QPointF(0, 0), screen)));
        v.fit(QSizeF(1000, 1300), 0, screen.height());
        QVERIFY(v.placed());
        QCOMPARE(v.bound(), bound);
        QCOMPARE(v.planScale(), planScale);
        QCOMPARE(transformOf(v), QRectF(bound.left(), bound.top(), 1, 1));
        QCOMPARE(v.zoomed(), false);

        // A picture that failed to give a size leaves the viewport unplaced: gestures do nothing.
        v.fit(QSizeF(0, 0), 0, screen.height());
        QVERIFY(!v.placed());
        v.zoom(PlanViewport::Begin, 2, 2, QPointF(10, 10));
        QCOMPARE(v.scaleX(), 1.0);
    }

    void fitDrawnFillsTheArea_data()
    {
        QTest::addColumn<QRectF>("drawn");
        QTest::addColumn<QRectF>("area");
        QTest::newRow("portrait phone: the width governs") << QRectF(160, 220, 660, 700) << QRectF(0, 80, 360, 560);
        QTest::newRow("landscape: the height governs") << QRectF(160, 220, 660, 700) << QRectF(0, 100, 1080, 400);
        QTest::newRow("narrow floor, left of the image's centre") << QRectF(128, 288, 392, 640) << QRectF(0, 80, 360, 560);
    }
    void fitDrawnFillsTheArea()
    {
        QFETCH(QRectF, drawn);
        QFETCH(QRectF, area);
        PlanViewport v;
        v.setKind(PlanViewport::Floor);
        const QSizeF image(1000, 960);
        v.fitDrawn(image, drawn, area);
        QVERIFY(v.placed());
        QCOMPARE(v.frame(), area);
        const qreal k = v.bound().width() / 1000;
        QCOMPARE(v.bound().width(), PlanViewport::fittedWidth(image, drawn, area));
        QCOMPARE(v.planScale(), 1 / k);
        const QRectF shown(v.bound().left() + drawn.left() * k, v.bound().top() + drawn.top() * k, drawn.width() * k,
                           drawn.height() * k);
        // The drawn part is centred in the area, inside its margins, touching them on one axis.
        QVERIFY(qAbs(shown.center().x() - area.center().x()) <= 0.5);
        QVERIFY(qAbs(shown.center().y() - area.center().y()) <= 0.5);
        QCOMPARE(v.bound().topLeft(), QPointF(std::round(v.bound().left()), std::round(v.bound().top())));
        const QRectF inner = area.adjusted(PlanViewport::MARGIN, PlanViewport::MARGIN, -PlanViewport::MARGIN,
                                           -PlanViewport::MARGIN);
        QVERIFY(inner.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown));
        QVERIFY(qFuzzyCompare(shown.width(), inner.width()) || qFuzzyCompare(shown.height(), inner.height()));
        QCOMPARE(transformOf(v), QRectF(v.bound().left(), v.bound().top(), 1, 1));
        // Nothing to show: unplaced.
        v.fitDrawn(QSizeF(), drawn, area);
        QVERIFY(!v.placed());
    }

    void pinchingFromBeginningToEnd_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("route") << int(PlanViewport::Route);
        QTest::newRow("floor") << int(PlanViewport::Floor);
    }
    void pinchingFromBeginningToEnd()
    {
        QFETCH(int, kind);
        PlanViewport v;
        place(v, PlanViewport::Kind(kind));
        QSignalSpy changes(&v, &PlanViewport::pinchingChanged);
        // The wheel zooms without a pinch.
        v.wheelZoom(1.25, QPointF(100, 200));
        QVERIFY(!v.pinching());
        v.zoom(PlanViewport::Begin, 1.1, 1.1, QPointF(100, 200));
        QVERIFY(v.pinching());
        v.zoom(PlanViewport::Update, 1.1, 1.1, QPointF(100, 200));
        v.zoom(PlanViewport::Update, 0, 0, QPointF(100, 200)); // an unusable event keeps the pinch
        QVERIFY(v.pinching());
        v.zoom(PlanViewport::End, 1, 1, QPointF(100, 200));
        QVERIFY(!v.pinching());
        QCOMPARE(changes.count(), 2);
        // A reset in the middle of a pinch (the back button under the fingers) ends it too.
        v.zoom(PlanViewport::Begin, 2, 2, QPointF(100, 200));
        v.reset();
        QVERIFY(!v.pinching());
    }

    void zoomKeepsTheCentreFixed()
    {
        PlanViewport v;
        place(v, PlanViewport::Route);
        const QPointF centre(200, 360);
        const QPointF under = v.mapToContent(centre);
        v.zoom(PlanViewport::Begin, 2, 2, centre);
        v.zoom(PlanViewport::Update, 1.5, 1.5, centre);
        QCOMPARE(v.scaleX(), 3.0);
        QCOMPARE(v.scaleY(), 3.0);
        QCOMPARE(v.mapToContent(centre), under);
        QCOMPARE(v.mapFromContent(under), centre);
        QVERIFY(v.zoomed());

        // The centre may move between events: each step scales about the centre of that event.
        const QPointF moved(120, 300);
        const QPointF underMoved = v.mapToContent(moved);
        v.zoom(PlanViewport::Update, 1.25, 1.25, moved);
        QCOMPARE(v.mapToContent(moved), underMoved);

        // No upper limit.
        for (int i = 0; i < 10; ++i)
            v.zoom(PlanViewport::Update, 2, 2, centre);
        QCOMPARE(v.scaleX(), 3.75 * 1024);
    }

    void clampRules_data()
    {
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<qreal>("dy");
        QTest::addColumn<QPointF>("expected");
        // At scale 2 about (200, 360) the content is at (-200, -160), 800 × 1040 over bound (0, 100, 400, 520).
        QTest::newRow("within") << 50.0 << -60.0 << QPointF(-150, -220);
        QTest::newRow("1: left edge not right of bound's") << 1000.0 << 0.0 << QPointF(0, -160);
        QTest::newRow("2: right edge not left of bound's") << -1000.0 << 0.0 << QPointF(-400, -160);
        QTest::newRow("3: top not below bound's") << 0.0 << 1000.0 << QPointF(-200, 100);
        QTest::newRow("4: bottom not above bound's") << 0.0 << -1000.0 << QPointF(-200, -420);
        QTest::newRow("corner") << 1000.0 << -1000.0 << QPointF(0, -420);
    }
    void clampRules()
    {
        QFETCH(qreal, dx);
        QFETCH(qreal, dy);
        QFETCH(QPointF, expected);
        PlanViewport v;
        place(v, PlanViewport::Route);
        v.zoom(PlanViewport::Begin, 2, 2, QPointF(200, 360));
        QCOMPARE(QPointF(v.x(), v.y()), QPointF(-200, -160));
        v.pan(dx, dy);
        QCOMPARE(QPointF(v.x(), v.y()), expected);
        QCOMPARE(v.scaleX(), 2.0);
    }

    void laterRulesWinBelowScaleOne()
    {
        // A floor plan left at 0.5: rules 2 and 4 override 1 and 3, so its right and bottom edges end
        // on bound's, and a pan (the scale differs from 1) cannot move it off them.
        PlanViewport v;
        place(v, PlanViewport::Floor, 60);
        v.zoom(PlanViewport::Begin, 0.5, 0.5, QPointF(10, 110));
        v.zoom(PlanViewport::End, 1, 1, QPointF(10, 110));
        QCOMPARE(transformOf(v), QRectF(200, 360, 0.5, 0.5));
        v.pan(-80, 40);
        QCOMPARE(transformOf(v), QRectF(200, 360, 0.5, 0.5));
    }

    void recovery_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRectF>("afterEnd");
        QTest::addColumn<QRectF>("afterNextZoom");
        // The content here is 700 high, taller than bound, so the recovery's place survives the clamp:
        // at scale 1, x stays 0 and y may lie in [-80, 100].
        QTest::newRow("route: the end recovers, at (0, 0); the next zoom scales")
            << int(PlanViewport::Route) << QRectF(0, 0, 1, 1) << QRectF(-20, -30, 1.1, 1.1);
        QTest::newRow("floor: the end leaves it small; the next zoom recovers at the frame's top")
            << int(PlanViewport::Floor) << QRectF(160, 200, 0.6, 0.6) << QRectF(0, 60, 1, 1);
    }
    void recovery()
    {
        QFETCH(int, kind);
        QFETCH(QRectF, afterEnd);
        QFETCH(QRectF, afterNextZoom);
        PlanViewport v;
        place(v, PlanViewport::Kind(kind), 60);
        v.setContentSize(QSizeF(400, 700));
        // From scale 1 the first event still scales (the scale is at least 1)...
        v.zoom(PlanViewport::Begin, 0.8, 0.8, QPointF(200, 300));
        QCOMPARE(v.scaleX(), 0.8);
        // ...the next one, below 1, goes back to 1; the one after shrinks again.
        v.zoom(PlanViewport::Update, 0.9, 0.9, QPointF(200, 300));
        QCOMPARE(v.scaleX(), 1.0);
        v.zoom(PlanViewport::Update, 0.6, 0.6, QPointF(200, 300));
        QCOMPARE(v.scaleX(), 0.6);
        v.zoom(PlanViewport::End, 1, 1, QPointF(200, 300));
        QCOMPARE(transformOf(v), afterEnd);
        v.zoom(PlanViewport::Begin, 1.1, 1.1, QPointF(200, 300));
        QCOMPARE(transformOf(v), afterNextZoom);
    }

    void panAtScaleOneDoesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("delta");
        QTest::newRow("route, right") << int(PlanViewport::Route) << QPointF(30, 0);
        QTest::newRow("route, up-left") << int(PlanViewport::Route) << QPointF(-30, -45);
        QTest::newRow("floor, down") << int(PlanViewport::Floor) << QPointF(0, 500);
    }
    void panAtScaleOneDoesNothing()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, delta);
        PlanViewport v;
        place(v, PlanViewport::Kind(kind));
        // Content taller than bound: even where a clamp would allow movement, a pan at 1 is ignored.
        v.setContentSize(QSizeF(400, 700));
        QSignalSpy changed(&v, &PlanViewport::transformChanged);
        v.pan(delta.x(), delta.y());
        QCOMPARE(transformOf(v), QRectF(0, 100, 1, 1));
        QCOMPARE(changed.count(), 0);
    }

    void wheel()
    {
        PlanViewport v;
        place(v, PlanViewport::Floor, 60);
        // Out at rest: nothing. In: about the cursor. Out again: stops at 1, at bound.
        v.wheelZoom(0.8, QPointF(100, 200));
        QCOMPARE(transformOf(v), QRectF(0, 100, 1, 1));
        const QPointF cursor(300, 500);
        const QPointF under = v.mapToContent(cursor);
        v.wheelZoom(1.25, cursor);
        QCOMPARE(v.scaleX(), 1.25);
        QCOMPARE(v.mapToContent(cursor), under);
        v.wheelZoom(0.5, cursor);
        QCOMPARE(transformOf(v), QRectF(0, 100, 1, 1));
        // A floor plan left below 1 by a pinch is set back by a wheel step like by any zoom event.
        v.zoom(PlanViewport::Begin, 0.5, 0.5, cursor);
        v.wheelZoom(0.8, cursor);
        QCOMPARE(transformOf(v), QRectF(0, 100, 1, 1));
    }

    void unusableInputIsIgnored()
    {
        PlanViewport v;
        place(v, PlanViewport::Route);
        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        const qreal inf = std::numeric_limits<qreal>::infinity();
        v.zoom(PlanViewport::Update, nan, 1, QPointF(10, 10));
        v.zoom(PlanViewport::Update, 0, 0, QPointF(10, 10));
        v.zoom(PlanViewport::Update, -2, -2, QPointF(10, 10));
        v.wheelZoom(inf, QPointF(10, 10));
        v.zoom(PlanViewport::Begin, 2, 2, QPointF(10, 110));
        v.pan(nan, 5);
        QCOMPARE(transformOf(v), QRectF(-10, 90, 2, 2));
    }

    void reset()
    {
        PlanViewport v;
        QSignalSpy changed(&v, &PlanViewport::transformChanged);
        v.reset();
        QCOMPARE(changed.count(), 0);

        place(v, PlanViewport::Floor, 60);
        v.zoom(PlanViewport::Begin, 3, 3, QPointF(300, 400));
        v.pan(-50, -50);
        QVERIFY(v.zoomed());
        v.reset();
        QCOMPARE(transformOf(v), QRectF(0, 100, 1, 1));
        QVERIFY(!v.zoomed());
    }

    // The route screen's plan across its panel: the building fills the width less the margins; a
    // building taller than the panel rests with the focus in the middle, still covering the panel,
    // and never grows past half as tall again as the panel.
    void fitWidthAcrossThePanel_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QRectF>("focus");
        QTest::addColumn<qreal>("drawnWidth");
        QTest::addColumn<qreal>("drawnTop");
        // A 1000 × 1000 image with a 500 × 500 building at (250, 250).
        QTest::newRow("fits: centred") << QRectF(0, 100, 316, 600) << QRectF() << 300.0 << 250.0;
        QTest::newRow("taller: the focus in the middle") << QRectF(0, 100, 316, 216) << QRectF(250, 250, 50, 50) << 300.0 << 108.0;
        QTest::newRow("taller: the bottom still covered")
            << QRectF(0, 100, 316, 216) << QRectF(700, 700, 50, 50) << 300.0 << 100.0 + 216 - 8 - 300;
        QTest::newRow("wide and low: at most 1.5 times as tall") << QRectF(0, 100, 1016, 216) << QRectF(500, 500, 10, 10) << 300.0 << 55.0;
        // A focus 400 high in a panel 200 high less the margins: at half size, the focus whole in it.
        QTest::newRow("the focus whole in the panel") << QRectF(0, 100, 1016, 216) << QRectF(300, 300, 50, 400) << 250.0 << 83.0;
    }
    void fitWidthAcrossThePanel()
    {
        QFETCH(QRectF, area);
        QFETCH(QRectF, focus);
        QFETCH(qreal, drawnWidth);
        QFETCH(qreal, drawnTop);
        PlanViewport v;
        const QSizeF image(1000, 1000);
        const QRectF drawn(250, 250, 500, 500);
        v.fitWidth(image, drawn, area, focus);
        QVERIFY(v.placed());
        const qreal k = v.bound().width() / image.width();
        QCOMPARE(drawn.width() * k, drawnWidth);
        QCOMPARE(v.bound().y() + drawn.top() * k, std::round(drawnTop - 250 * k) + 250 * k);
        QCOMPARE(v.bound().x() + drawn.center().x() * k, area.center().x());
        QCOMPARE(v.x(), v.bound().x());
        QCOMPARE(v.scaleX(), 1.0);
    }
};

QTEST_GUILESS_MAIN(TestPlanViewport)
#include "tst_planviewport.moc"
