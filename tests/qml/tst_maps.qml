import QtQuick
import QtTest
import Vendolo

// The route screen and the floor plans through real touch, and a route asked for end to end through
// Main, checked on what is drawn: the route line's cells and the markers in the window's pixels.
TestCase {
    id: test
    name: "Maps"
    width: 360
    height: 640
    visible: true
    when: windowShown

    Component {
        id: floorComponent
        FloorPlan {
            width: test.width
            height: test.height
        }
    }
    Component {
        id: routeComponent
        PathFinder {
            width: test.width
            height: test.height
        }
    }
    Component {
        id: rootComponent
        Main {
            width: test.width
            height: test.height
        }
    }
    SignalSpy {
        id: raised
        signalName: "raise"
    }

    // The stage's size as the runner starts it; a test may resize it for its screen.
    property size stageAtStart

    function initTestCase(): void {
        stageAtStart = Qt.size(Stage.width, Stage.height);
    }

    function init(): void {
        SessionManager.language = "eng";
        raised.clear();
    }
    function cleanup(): void {
        Stage.resize(stageAtStart.width, stageAtStart.height);
    }

    function floorPlan(floor: int): FloorPlan {
        const screen = createTemporaryObject(floorComponent, test, { floor: floor, screenId: "floor" + floor });
        verify(screen);
        screen.controller.settleDelay = 0;
        screen.showing();
        tryVerify(() => screen.planView.viewport.placed, 3000);
        waitForRendering(screen);
        return screen;
    }

    function tapAt(item: Item, x: real, y: real): void {
        touchEvent(item).press(0, item, x, y).commit().release(0, item, x, y).commit();
    }

    // Where a point of the plan at zoom 1 is on the screen.
    function onScreen(screen: Item, p: point): point {
        return screen.planView.content.mapToItem(screen, p.x, p.y);
    }

    function test_targetRaisesItsCode() {
        const screen = floorPlan(2);
        compare(screen.controller.title, "SECOND FLOOR");
        raised.target = screen;
        const t = findChild(screen, "target_S15");
        verify(t);
        const c = t.mapToItem(screen, t.width / 2, t.height / 2);
        tapAt(screen, c.x, c.y);
        compare(raised.count, 1);
        compare(raised.signalArguments[0][0], "shopSelected");
        compare(raised.signalArguments[0][1], "S15");
        verify(!findChild(screen, "target_S15a"));
    }

    function test_overlapGoesToTheHigherNumber() {
        const screen = floorPlan(0);
        const targets = screen.controller.targets;
        // The first pair of squares that overlap, and a point inside both.
        let lower = null, higher = null;
        for (let i = 0; i < targets.length && !lower; ++i)
            for (let j = i + 1; j < targets.length; ++j) {
                const a = targets[i], b = targets[j];
                if (Math.abs(a.x - b.x) < a.size - 2 && Math.abs(a.y - b.y) < a.size - 2) {
                    lower = a;
                    higher = b;
                    break;
                }
            }
        verify(lower, "no overlapping targets on the ground floor");
        const inBoth = Qt.point((Math.max(lower.x, higher.x) + Math.min(lower.x, higher.x) + lower.size) / 2,
                                (Math.max(lower.y, higher.y) + Math.min(lower.y, higher.y) + lower.size) / 2);
        compare(screen.controller.targetAt(inBoth), higher.code);
        raised.target = screen;
        const p = onScreen(screen, inBoth);
        tapAt(screen, p.x, p.y);
        compare(raised.count, 1);
        compare(raised.signalArguments[0][1], higher.code);
    }

    // Two fingers closing until the plan is drawn below scale 1, then lifted.
    function pinchBelowOne(screen: Item): real {
        const view = screen.planView;
        const c = Qt.point(screen.width / 2, screen.height / 2);
        const seq = touchEvent(screen);
        seq.press(0, screen, c.x - 150, c.y).press(1, screen, c.x + 150, c.y).commit();
        for (let i = 1; i <= 40 && view.viewport.scaleX >= 1; ++i) {
            const s = 300 - 6 * i;
            seq.move(0, screen, c.x - s / 2, c.y).move(1, screen, c.x + s / 2, c.y).commit();
        }
        const small = view.viewport.scaleX;
        seq.release(0, screen, c.x, c.y).release(1, screen, c.x, c.y).commit();
        return small;
    }

    function test_pinchBelowOne() {
        const floor = floorPlan(1);
        const small = pinchBelowOne(floor);
        verify(small < 1);
        compare(floor.planView.viewport.scaleX, small); // the floor plan stays smaller
        floor.reset();
        compare(floor.planView.viewport.scaleX, 1);

        const route = createTemporaryObject(routeComponent, test, { screenId: "pathfinder" });
        route.controller.settleDelay = 0;
        route.showing();
        route.update("P39", "shop");
        tryVerify(() => route.controller.gridReady, 3000);
        verify(pinchBelowOne(route) < 1);
        compare(route.planView.viewport.scaleX, 1); // the route screen ends at scale 1
    }

    // The colour drawn at a screen point of a grabbed window.
    function colourAt(image: var, p: point): color {
        return image.pixel(Math.round(p.x), Math.round(p.y));
    }
    function isRouteRed(c: color): bool {
        return c.r > 0.55 && c.g < 0.25 && c.b < 0.28;
    }

    // Checks on the pixels that the route and the markers are drawn where the rules put them.
    function verifyDrawn(root: Item, route: PathFinder, expectRoute: bool): void {
        waitForRendering(root);
        const image = grabImage(root);
        const rules = route.controller;
        const content = route.planView.content;
        const dest = rules.destinationMarker;
        if (dest.visible) {
            const p = content.mapToItem(root, dest.rect.x + dest.rect.width / 2 - 1, dest.rect.y + dest.rect.height / 2 - 1);
            const c = colourAt(image, p);
            verify(c.g > 0.7 && c.r < 0.1, "destination marker green at " + p + ": " + c);
        }
        const cells = rules.routeCells;
        verify(cells.length > 0 === expectRoute);
        // Markers and labels lie over the line; every cell centre they leave free is drawn route red.
        const over = [];
        for (const m of [rules.originMarker, rules.destinationMarker, rules.escalatorMarker])
            if (m.visible)
                over.push(m.rect, m.labelRect);
        const covered = (p) => over.some(r => p.x >= r.x - 2 && p.x <= r.x + r.width + 2
                                               && p.y >= r.y - 2 && p.y <= r.y + r.height + 2);
        let seen = 0, red = 0;
        for (const cell of cells) {
            const centre = Qt.point((cell.x + 0.5) * rules.cellSize, (cell.y + 0.5) * rules.cellSize);
            if (covered(centre))
                continue;
            ++seen;
            if (isRouteRed(colourAt(image, content.mapToItem(root, centre.x, centre.y))))
                ++red;
        }
        if (expectRoute)
            verify(seen > 0 && red === seen, red + " of " + seen + " free route cells drawn red");
    }

    function test_endToEndThroughMain() {
        const root = createTemporaryObject(rootComponent, test);
        verify(root);
        const nav = root.navigator;
        // From the store's detail screen: SHOW ON MAP.
        Router.showScreen("shopDetail");
        Router.raise("shopDetail", "mapRequest", "T 12");
        compare(nav.current, "pathfinder");
        const route = nav.loaderFor("pathfinder").item as PathFinder;
        const rules = route.controller;
        compare(rules.destinationPlace, "T12");
        compare(rules.title, "GROUND FLOOR");
        tryVerify(() => rules.gridReady, 5000);
        tryCompare(nav, "sliding", false, 2000);
        verifyDrawn(root, route, false);

        // DIRECTIONS FROM ANOTHER STORE → a category → a store on the same floor: drawn at once.
        mouseClick(findChild(route, "findButton"));
        compare(nav.current, "pathShopCategories");
        Router.raise("pathShopCategories", "categoryPathSelected", null);
        tryVerify(() => rules.gridReady, 5000);
        Router.raise("pathShop", "pathShopSelected", { placeholder: "T111" });
        compare(nav.current, "pathfinder");
        compare(rules.mode, "0");
        compare(rules.result, "solved");
        tryCompare(nav, "sliding", false, 2000);
        verifyDrawn(root, route, true);

        // Then a store on another floor: the first leg to the escalator, CONTINUE, the second leg.
        mouseClick(findChild(route, "findButton"));
        Router.raise("pathShopCategories", "categoryPathSelected", null);
        tryVerify(() => rules.gridReady, 5000);
        Router.raise("pathShop", "pathShopSelected", { placeholder: "P1" });
        compare(rules.mode, "2");
        compare(rules.title, "FIRST FLOOR");
        const go = findChild(route, "goButton");
        tryVerify(() => go.visible, 5000);
        compare(rules.escalatorKey, "A");
        tryCompare(nav, "sliding", false, 2000);
        verifyDrawn(root, route, true);
        mouseClick(go);
        compare(rules.mode, "1");
        tryVerify(() => rules.routeVisible, 5000);
        compare(rules.title, "GROUND FLOOR");
        compare(rules.description, "Now you are on the Ground Floor. <br>Follow the path to arrive to the store");
        verifyDrawn(root, route, true);

        // Back returns to the detail screen the route screen was opened from.
        Router.backButton();
        compare(nav.current, "shopDetail");
    }

    function test_resetPutsTheFloorBackAtRest() {
        const screen = floorPlan(2);
        screen.planView.viewport.zoom(PlanViewport.Begin, 2, 2, Qt.point(100, 300));
        verify(screen.planView.viewport.zoomed);
        screen.reset();
        compare(screen.planView.viewport.scaleX, 1);
        const corner = onScreen(screen, Qt.point(0, 0));
        compare(corner, Qt.point(screen.planView.viewport.bound.x, screen.planView.viewport.bound.y));
    }

    // On a short screen the plan rests under the buttons and texts, its bottom on the screen's; on a
    // tall one it is centred, already clear of them.
    function test_planRestsClearOfTheTexts_data() {
        return [
            { tag: "320x420, first leg", width: 320, height: 420, origin: "T1", centred: false },
            { tag: "320x420, destination only", width: 320, height: 420, origin: "", centred: false },
            { tag: "360x640, first leg", width: 360, height: 640, origin: "T1", centred: true },
        ];
    }
    function test_planRestsClearOfTheTexts(data) {
        // The stage as the app sets it for a window of that size: its texts are sized by it.
        Stage.resize(data.width, data.height);
        const route = createTemporaryObject(routeComponent, test, { screenId: "pathfinder" });
        route.width = data.width;
        route.height = data.height;
        const rules = route.controller;
        rules.settleDelay = 0;
        route.showing();
        route.update("P39", "shop");
        tryVerify(() => rules.gridReady, 3000);
        if (data.origin !== "") {
            route.findPath({ placeholder: data.origin });
            tryVerify(() => findChild(route, "goButton").visible, 3000);
        }
        const bound = route.planView.viewport.bound;
        const texts = findChild(route, "description");
        const textsBottom = texts.mapToItem(route, 0, texts.height).y;
        // Under the texts where it fits there, else as low as the screen allows; centred when that
        // already clears them.
        verify(bound.y >= Math.min(textsBottom, data.height - bound.height) - 0.01,
               "plan top " + bound.y + " over the texts ending at " + textsBottom);
        verify(bound.y + bound.height <= data.height + 0.01, "plan bottom " + (bound.y + bound.height));
        if (data.centred)
            fuzzyCompare(bound.y, (data.height - bound.height) / 2, 0.01);
        else
            verify(bound.y > (data.height - bound.height) / 2 + 1, "not lowered: " + bound.y);
        // Every marker and label shown lies under the texts.
        let shown = 0;
        for (const m of [rules.originMarker, rules.destinationMarker, rules.escalatorMarker])
            if (m.visible) {
                ++shown;
                verify(bound.y + Math.min(m.labelRect.y, m.rect.y) >= textsBottom, "a marker over the texts");
            }
        verify(shown >= 1);
    }
}
