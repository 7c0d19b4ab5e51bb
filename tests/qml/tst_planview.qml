import QtQuick
import QtTest
import Vendolo

// The plan view through real input: two-finger pinches, one-finger pans, the mouse wheel and drag,
// and taps on the plan's own items, on a 1000 × 1300 plan shown 400 wide (bound 0, 100, 400 × 520).
TestCase {
    id: test
    name: "PlanView"
    width: 400
    height: 720
    visible: true
    when: windowShown

    Component {
        id: viewComponent
        PlanView {
            id: view

            property int taps: 0
            property int clicks: 0

            width: test.width
            height: test.height

            Rectangle {
                id: plan
                anchors.fill: parent
                color: "#d0d8e0"
            }
            // A tap target at plan pixels (250, 250), 60 a side, as a floor plan lays them out.
            Rectangle {
                id: target
                x: 100
                y: 100
                width: 24
                height: 24
                opacity: 0
                TapHandler {
                    onTapped: view.taps += 1
                }
            }
            // The same, as an item that grabs the touch on press.
            Rectangle {
                x: 200
                y: 100
                width: 24
                height: 24
                opacity: 0
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.clicks += 1
                }
            }
        }
    }

    // A plan view at rest; the floor kind's frame starts below a 60 high header.
    function makeView(kind: int): PlanView {
        const view = createTemporaryObject(viewComponent, test, { kind: kind });
        verify(view);
        const frameTop = kind === PlanViewport.Floor ? 60 : 0;
        view.viewport.frame = view.viewport.frameFor(Qt.rect(0, frameTop, test.width, test.height - frameTop));
        view.viewport.fit(Qt.size(1000, 1300), 0, test.height);
        compare(view.viewport.bound, Qt.rect(0, 100, 400, 520));
        return view;
    }

    // Where a plan point (zoom-1 content coordinates) is drawn in the view.
    function drawnAt(view: PlanView, x: real, y: real): point {
        return view.content.mapToItem(view, x, y);
    }

    function comparePoint(actual: point, expected: point, message: string): void {
        fuzzyCompare(actual.x, expected.x, 0.5, message + " x");
        fuzzyCompare(actual.y, expected.y, 0.5, message + " y");
    }

    // Two fingers from a spread of `from` to one of `to` about `centre`, horizontally, in `steps`
    // moves; stops early once `until` says so. Returns the open sequence, fingers still down.
    function pinchTo(view: PlanView, centre: point, from: real, to: real, steps: int, until: var): var {
        const seq = touchEvent(view);
        seq.press(0, view, centre.x - from / 2, centre.y).press(1, view, centre.x + from / 2, centre.y).commit();
        for (let i = 1; i <= steps; ++i) {
            const spread = from + (to - from) * i / steps;
            seq.move(0, view, centre.x - spread / 2, centre.y).move(1, view, centre.x + spread / 2, centre.y).commit();
            if (until && until())
                break;
        }
        return seq;
    }

    function lift(view: PlanView, seq: var, centre: point): void {
        seq.release(0, view, centre.x, centre.y).release(1, view, centre.x, centre.y).commit();
    }

    function test_pinchZoomsAboutItsCentre() {
        const view = makeView(PlanViewport.Route);
        const centre = Qt.point(220, 380);
        const under = view.viewport.mapToContent(centre);
        const seq = pinchTo(view, centre, 80, 300, 10, null);
        verify(view.pinching);
        verify(view.viewport.scaleX > 1.5, "scale " + view.viewport.scaleX);
        compare(view.viewport.scaleY, view.viewport.scaleX);
        // What is drawn under the fingers' centre is still the plan point that was there.
        comparePoint(drawnAt(view, under.x, under.y), centre, "pinch centre");
        lift(view, seq, centre);
        verify(!view.pinching);
        verify(view.viewport.scaleX > 1.5);
        comparePoint(drawnAt(view, under.x, under.y), centre, "after lifting");
    }

    function test_pinchBelowOne_data() {
        return [
            { tag: "route: ends at scale 1", kind: PlanViewport.Route, staysSmall: false },
            { tag: "floor: stays smaller until the next zoom", kind: PlanViewport.Floor, staysSmall: true }
        ];
    }
    function test_pinchBelowOne(data) {
        const view = makeView(data.kind);
        const centre = Qt.point(200, 360);
        // Fingers closing: each event below 1 is followed by one that sets it back, so lift the
        // fingers right after an event that left the plan smaller.
        const seq = pinchTo(view, centre, 300, 60, 40, () => view.viewport.scaleX < 1);
        verify(view.viewport.scaleX < 1, "pinch reached " + view.viewport.scaleX);
        const small = view.viewport.scaleX;
        lift(view, seq, centre);
        if (!data.staysSmall) {
            compare(view.viewport.scaleX, 1);
            compare(view.viewport.scaleY, 1);
            comparePoint(drawnAt(view, 0, 0), Qt.point(0, 100), "at rest");
            return;
        }
        compare(view.viewport.scaleX, small);
        // Drawn smaller, its right and bottom edges on those of the resting plan.
        comparePoint(drawnAt(view, 400, 520), Qt.point(400, 620), "bottom-right corner");
        comparePoint(drawnAt(view, 0, 0), Qt.point(400 - 400 * small, 620 - 520 * small), "top-left corner");
        // The next zoom event, the start of another pinch, sets it back to 1.
        const again = pinchTo(view, centre, 100, 260, 8, () => view.pinching);
        verify(view.pinching);
        compare(view.viewport.scaleX, 1);
        lift(view, again, centre);
        comparePoint(drawnAt(view, 0, 0), Qt.point(0, 100), "at rest");
    }

    function test_panAtRestDoesNothing() {
        const view = makeView(PlanViewport.Floor);
        const seq = touchEvent(view);
        seq.press(0, view, 300, 400).commit();
        for (let i = 1; i <= 8; ++i)
            seq.move(0, view, 300 - 20 * i, 400 - 15 * i).commit();
        seq.release(0, view, 140, 280).commit();
        mouseDrag(view, 300, 400, -120, -90);
        comparePoint(drawnAt(view, 0, 0), Qt.point(0, 100), "plan origin");
        compare(view.viewport.scaleX, 1);
    }

    function test_panWhenZoomed_data() {
        return [
            { tag: "one finger", mouse: false },
            { tag: "mouse drag", mouse: true }
        ];
    }
    function test_panWhenZoomed(data) {
        const view = makeView(PlanViewport.Route);
        view.viewport.zoom(PlanViewport.Begin, 2, 2, Qt.point(200, 360));
        const before = drawnAt(view, 100, 130);
        if (data.mouse) {
            mousePress(view, 250, 400);
            for (let i = 1; i <= 6; ++i)
                mouseMove(view, 250 - 10 * i, 400 + 5 * i, -1, Qt.LeftButton);
            mouseRelease(view, 190, 430);
        } else {
            const seq = touchEvent(view);
            seq.press(0, view, 250, 400).commit();
            for (let i = 1; i <= 6; ++i)
                seq.move(0, view, 250 - 10 * i, 400 + 5 * i).commit();
            seq.release(0, view, 190, 430).commit();
        }
        comparePoint(drawnAt(view, 100, 130), Qt.point(before.x - 60, before.y + 30), "moved with the finger");
        // A long drag stops at the plan's edge.
        const seq2 = touchEvent(view);
        seq2.press(0, view, 60, 300).commit();
        for (let i = 1; i <= 10; ++i)
            seq2.move(0, view, 60 + 30 * i, 300 + 40 * i).commit();
        seq2.release(0, view, 360, 700).commit();
        comparePoint(drawnAt(view, 0, 0), Qt.point(0, 100), "clamped to the top-left corner");
    }

    function test_wheelZoomsAboutTheCursor() {
        const view = makeView(PlanViewport.Floor);
        const cursor = Qt.point(300, 500);
        const under = view.viewport.mapToContent(cursor);
        mouseWheel(view, cursor.x, cursor.y, 0, 120);
        mouseWheel(view, cursor.x, cursor.y, 0, 120);
        fuzzyCompare(view.viewport.scaleX, 1.5625, 1e-9);
        comparePoint(drawnAt(view, under.x, under.y), cursor, "cursor");
        // Out again, further than in: the wheel stops at rest.
        for (let i = 0; i < 4; ++i)
            mouseWheel(view, cursor.x, cursor.y, 0, -120);
        compare(view.viewport.scaleX, 1);
        comparePoint(drawnAt(view, 0, 0), Qt.point(0, 100), "at rest");
    }

    function test_tapsReachThePlansItems_data() {
        return [
            { tag: "tap handler", x: 112, counter: "taps" },
            { tag: "mouse area", x: 212, counter: "clicks" }
        ];
    }
    function test_tapsReachThePlansItems(data) {
        const view = makeView(PlanViewport.Floor);
        const seq = touchEvent(view);
        seq.press(0, view, data.x, 212).commit();
        seq.release(0, view, data.x, 212).commit();
        compare(view[data.counter], 1);
        mouseClick(view, data.x, 212);
        compare(view[data.counter], 2);
        // Zoomed, the target is where it is drawn now, and still takes the tap...
        view.viewport.zoom(PlanViewport.Begin, 2, 2, Qt.point(200, 100));
        const at = drawnAt(view, data.x, 112);
        comparePoint(at, Qt.point(2 * data.x - 200, 324), "target centre");
        seq.press(0, view, at.x, at.y).commit();
        seq.release(0, view, at.x, at.y).commit();
        compare(view[data.counter], 3);
        // ...but a pan that starts on it is a pan, not a tap...
        const before = view.viewport.x;
        seq.press(0, view, at.x, at.y).commit();
        for (let i = 1; i <= 6; ++i)
            seq.move(0, view, at.x + 10 * i, at.y).commit();
        seq.release(0, view, at.x + 60, at.y).commit();
        compare(view[data.counter], 3);
        compare(view.viewport.x, before + 60);
        // ...and a pinch with a finger on it zooms.
        const moved = drawnAt(view, data.x, 112);
        const scale = view.viewport.scaleX;
        const centre = Qt.point(moved.x + 40, moved.y);
        const pinch = pinchTo(view, centre, 80, 140, 8, null);
        lift(view, pinch, centre);
        verify(view.viewport.scaleX > scale, "scale " + view.viewport.scaleX);
        compare(view[data.counter], 3);
    }
}
