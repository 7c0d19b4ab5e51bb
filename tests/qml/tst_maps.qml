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
        id: mapComponent
        Map {}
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
        screen.controller.scene.settleDelay = 0;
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
        for (let i = 0; i < targets.count && !lower; ++i)
            for (let j = i + 1; j < targets.count; ++j) {
                const a = targets.get(i), b = targets.get(j);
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
        route.controller.scene.settleDelay = 0;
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
        const origin = rules.originMarker;
        if (origin.visible) {
            const p = content.mapToItem(root, origin.rect.x + origin.rect.width / 2 - 1, origin.rect.y + origin.rect.height / 2 - 1);
            const c = colourAt(image, p);
            verify(c.r > 0.7 && c.g > 0.1 && c.g < 0.3 && c.b < 0.1, "origin marker red at " + p + ": " + c);
        }
        // Each marker label shown is a box of its marker's colour where the scene put it.
        const viewport = route.planView.viewport;
        const labelBoxes = [];
        for (const l of rules.scene.markerLabels) {
            if (l.text === "")
                continue;
            const box = Qt.rect(viewport.x + l.x, viewport.y + l.y, l.width, l.height);
            labelBoxes.push(box);
            const p = route.mapToItem(root, box.x + 2, box.y + 2);
            const c = colourAt(image, p);
            const want = Qt.color(l.color);
            verify(Math.abs(c.r - want.r) < 0.05 && Math.abs(c.g - want.g) < 0.05 && Math.abs(c.b - want.b) < 0.05,
                   l.text + " label " + want + " at " + p + ": " + c);
        }
        const cells = rules.routeCells;
        verify(cells.length > 0 === expectRoute);
        // Markers and labels lie over the line; every cell centre they leave free is drawn route red.
        const over = [];
        for (const m of [rules.originMarker, rules.destinationMarker, rules.escalatorMarker])
            if (m.visible)
                over.push(content.mapToItem(route, m.rect.x, m.rect.y, m.rect.width, m.rect.height));
        over.push(...labelBoxes);
        for (const l of rules.scene.labels)
            if (l.text !== "")
                over.push(Qt.rect(viewport.x + l.x, viewport.y + l.y, l.width, l.height));
        const covered = (c) => {
            const p = content.mapToItem(route, c.x, c.y);
            return over.some(r => p.x >= r.x - 2 && p.x <= r.x + r.width + 2 && p.y >= r.y - 2 && p.y <= r.y + r.height + 2);
        };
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

    // Main's screens, driven as a visitor does.
    function navOf(root: Item): Item {
        return root.navigator;
    }
    function screenOf(root: Item, id: string): Item {
        return root.navigator.loaderFor(id).item;
    }
    function settled(root: Item): void {
        tryCompare(root.navigator, "sliding", false, 2000);
    }
    // A tile of the menu, tapped.
    function tapMenuTile(root: Item, id: string): void {
        Router.showScreen("menu");
        settled(root);
        const grid = findChild(screenOf(root, "menu"), "menuGrid");
        let index = -1;
        for (let i = 0; i < grid.count; ++i)
            if (grid.model.get(i).id === id)
                index = i;
        verify(index >= 0, "no menu tile " + id);
        mouseClick(grid.itemAtIndex(index));
        settled(root);
    }
    // A row of a directory list, tapped.
    function tapRow(root: Item, list: Item, index: int): void {
        list.positionViewAtIndex(index, ListView.Contain);
        const item = list.itemAtIndex(index);
        verify(item, "row " + index);
        mouseClick(item);
        settled(root);
    }
    function placeholderOf(record: var): string {
        const code = record.hasAttribute("placeholder") ? record.attribute("placeholder") : record.text("placeholder");
        return code.replace(/ /g, "");
    }
    // The row of a list of categories whose category holds a record at `code`.
    function categoryRowWith(list: Item, code: string): int {
        for (let i = 0; i < list.count; ++i) {
            const category = list.rows.recordAt(i);
            for (const tag of ["shop", "restaurant"])
                if (category.children(tag).some(r => placeholderOf(r) === code))
                    return i;
        }
        fail("no category holds " + code);
        return -1;
    }
    function recordRow(list: Item, code: string): int {
        for (let i = 0; i < list.count; ++i)
            if (placeholderOf(list.rows.recordAt(i)) === code)
                return i;
        fail("no row for " + code);
        return -1;
    }

    // From the menu, with taps: Negozi, a category, a store, SHOW ON MAP, DIRECTIONS FROM ANOTHER
    // STORE, a category and a store on the same floor (the route drawn at once), then one on another
    // floor (the first leg to the escalator, CONTINUE, the second leg); then back, back, back.
    function test_endToEndThroughMain() {
        const root = createTemporaryObject(rootComponent, test);
        verify(root);
        SessionManager.language = "eng";
        const nav = navOf(root);
        tapMenuTile(root, "Negozi");
        compare(nav.current, "shopsCategories");
        const categories = screenOf(root, "shopsCategories");
        tryCompare(categories, "loading", false, 5000);
        tapRow(root, categories.list, categoryRowWith(categories.list, "T12"));
        compare(nav.current, "shops");
        const shops = screenOf(root, "shops");
        tapRow(root, shops.list, recordRow(shops.list, "T12"));
        compare(nav.current, "shopDetail");
        mouseClick(findChild(screenOf(root, "shopDetail"), "mapButton"));
        compare(nav.current, "pathfinder");
        const route = screenOf(root, "pathfinder") as PathFinder;
        const rules = route.controller;
        compare(rules.destinationPlace, "T12");
        compare(rules.mode, "");
        compare(rules.title, "GROUND FLOOR");
        compare(rules.description, "Selected store is on the Ground Floor");
        tryVerify(() => rules.gridReady, 5000);
        settled(root);
        verifyDrawn(root, route, false);

        // DIRECTIONS FROM ANOTHER STORE → a category → a store on the same floor: drawn at once.
        const pickFrom = (code) => {
            mouseClick(findChild(route, "findButton"));
            compare(nav.current, "pathShopCategories");
            settled(root);
            const pickerScreen = screenOf(root, "pathShopCategories");
            tryCompare(pickerScreen, "loading", false, 5000);
            tapRow(root, pickerScreen.list, categoryRowWith(pickerScreen.list, code));
            compare(nav.current, "pathShop");
            // The destination-only view is back by now, with its grid.
            compare(rules.mode, "");
            tryVerify(() => rules.gridReady, 5000);
            const stores = screenOf(root, "pathShop");
            tapRow(root, stores.list, recordRow(stores.list, code));
            compare(nav.current, "pathfinder");
        };
        pickFrom("T111");
        compare(rules.originPlace, "T111");
        compare(rules.mode, "0");
        compare(rules.result, "solved");
        compare(rules.description, "Starting store is on the same floor");
        verifyDrawn(root, route, true);

        // Then a store on another floor: the first leg to the escalator, CONTINUE, the second leg.
        pickFrom("P1");
        compare(rules.mode, "2");
        compare(rules.title, "FIRST FLOOR");
        const go = findChild(route, "goButton");
        tryVerify(() => go.visible, 5000);
        compare(rules.escalatorKey, "A");
        settled(root);
        verifyDrawn(root, route, true);
        mouseClick(go);
        compare(rules.mode, "1");
        tryVerify(() => rules.scene.routeVisible, 5000);
        compare(rules.title, "GROUND FLOOR");
        compare(rules.description, "Now you are on the Ground Floor. <br>Follow the path to arrive to the store");
        verifyDrawn(root, route, true);

        // Back to the store's detail the route screen was opened from, then to the store list and
        // its categories.
        Router.backButton();
        settled(root);
        compare(nav.current, "shopDetail");
        Router.backButton();
        settled(root);
        compare(nav.current, "shops");
        Router.backButton();
        settled(root);
        compare(nav.current, "shopsCategories");
    }

    // Two fingers spreading, one above the other, about `c` until the plan is zoomed.
    function pinchOut(root: Item, view: PlanView, c: point): void {
        const seq = touchEvent(root);
        seq.press(0, root, c.x, c.y - 40).press(1, root, c.x, c.y + 40).commit();
        for (let i = 1; i <= 20; ++i)
            seq.move(0, root, c.x, c.y - 40 - 5 * i).move(1, root, c.x, c.y + 40 + 5 * i).commit();
        seq.release(0, root, c.x, c.y - 140).release(1, root, c.x, c.y + 140).commit();
        verify(view.viewport.scaleX > 1.5, "zoomed to " + view.viewport.scaleX);
    }

    // A unit without a record, touched on the zoomed ground floor: "Next Opening"; back from it, the
    // floor at rest, drawn at its resting place.
    function test_unitWithoutRecordShowsNextOpening() {
        const root = createTemporaryObject(rootComponent, test);
        verify(root);
        SessionManager.language = "eng";
        const nav = navOf(root);
        tapMenuTile(root, "Mappa");
        compare(nav.current, "map");
        tapRow(root, screenOf(root, "map").list, 0);
        compare(nav.current, "floor0");
        const floor = screenOf(root, "floor0") as FloorPlan;
        const view = floor.planView;
        tryVerify(() => view.viewport.placed, 5000);
        settled(root);
        // T5 has no record; where higher squares overlap it, a point of its own square that it wins.
        const target = findChild(floor, "target_T5");
        verify(target);
        let own = null;
        for (let dy = 0.1; dy < 1 && !own; dy += 0.1)
            for (let dx = 0.1; dx < 1 && !own; dx += 0.1)
                if (floor.controller.targetAt(Qt.point(target.x + dx * target.width, target.y + dy * target.height)) === "T5")
                    own = Qt.point(dx * target.width, dy * target.height);
        verify(own, "no point of T5's square reaches it");
        const atRest = target.mapToItem(root, 0, 0);

        // Zoomed about the unit, which stays under the fingers' centre.
        pinchOut(root, view, target.mapToItem(root, own.x, own.y));
        const p = target.mapToItem(root, own.x, own.y);
        verify(p.x > 0 && p.x < root.width && p.y > 0 && p.y < root.height, "T5 off the screen at " + p);
        touchEvent(root).press(0, root, p.x, p.y).commit().release(0, root, p.x, p.y).commit();
        settled(root);
        compare(nav.current, "itemDetail");
        const item = screenOf(root, "itemDetail");
        tryCompare(findChild(item, "nameTxt"), "text", "Next Opening", 5000);
        compare(findChild(item, "floorTxt").text, "");

        Router.backButton();
        settled(root);
        compare(nav.current, "floor0");
        compare(view.viewport.scaleX, 1);
        compare(view.viewport.scaleY, 1);
        waitForRendering(root);
        // The targets were dropped while the floor was hidden and made again as it came back.
        compare(findChild(floor, "target_T5").mapToItem(root, 0, 0), atRest);
        const corner = view.content.mapToItem(floor, 0, 0);
        compare(corner, Qt.point(view.viewport.bound.x, view.viewport.bound.y));
    }

    // A floor left and shown again: its numbers, names and tap targets, dropped while it was hidden,
    // come back where they were, and a tap reaches its unit again.
    function test_floorShownAgainAsItWas() {
        const root = createTemporaryObject(rootComponent, test);
        verify(root);
        SessionManager.language = "eng";
        const nav = navOf(root);
        tapMenuTile(root, "Mappa");
        const map = screenOf(root, "map");
        tapRow(root, map.list, 0);
        compare(nav.current, "floor0");
        const floor = screenOf(root, "floor0") as FloorPlan;
        tryVerify(() => floor.planView.viewport.placed, 5000);
        const layer = findChild(floor, "labelLayer");
        tryVerify(() => layer.children.length > 100, 5000);
        settled(root);
        const drawn = () => {
            const out = [];
            for (const parent of [layer, findChild(floor, "target_T1").parent])
                for (let i = 0; i < parent.children.length; ++i) {
                    const c = parent.children[i];
                    if (c.objectName !== "")
                        out.push([c.objectName, c.x, c.y, c.width, c.height, c.visible].join(" "));
                }
            return out.sort();
        };
        const before = drawn();
        verify(before.some(e => e.startsWith("label_")) && before.some(e => e.startsWith("number_")));
        waitForRendering(root);
        const pixels = grabImage(root);

        Router.backButton();
        settled(root);
        compare(nav.current, "map");
        verify(!findChild(floor, "target_T1"));
        verify(!findChild(layer, "number_T1"));

        tapRow(root, map.list, 0);
        compare(nav.current, "floor0");
        compare(drawn(), before);
        waitForRendering(root);
        verify(grabImage(root).equals(pixels), "the floor shown again is drawn otherwise");
        raised.target = floor;
        const t = findChild(floor, "target_T12");
        const c = t.mapToItem(floor, t.width / 2, t.height / 2);
        const code = floor.controller.targetAt(t.mapToItem(floor.planView.content, t.width / 2, t.height / 2));
        tapAt(floor, c.x, c.y);
        compare(raised.count, 1);
        compare(raised.signalArguments[0][1], code);
    }

    // The store names over each floor: shown at rest and zoomed, never two overlapping on the screen,
    // each text inside its box, longer names once zoomed, staying with the plan as it moves. (Their
    // geometry against numbers, markers and the route is tst_planlayers'.)
    function test_labelsNeverOverlap_data() {
        return [{ tag: "floor0", floor: 0 }, { tag: "floor1", floor: 1 }, { tag: "floor2", floor: 2 }];
    }
    function test_labelsNeverOverlap(data) {
        const screen = floorPlan(data.floor);
        const scene = screen.controller.scene;
        const layer = findChild(screen, "labelLayer");
        const shown = () => {
            const out = [];
            for (let i = 0; i < layer.children.length; ++i) {
                const l = layer.children[i];
                if (l.objectName.startsWith("label_") && l.visible)
                    out.push(l);
            }
            return out;
        };
        tryVerify(() => shown().length > 0, 5000, "no names on floor " + data.floor);
        const check = (zoom) => {
            const labels = shown();
            verify(labels.length > 0);
            for (let i = 0; i < labels.length; ++i) {
                const a = labels[i];
                verify(a.children[0].implicitWidth <= a.width + 0.5, a.children[0].text + " outside its box");
                for (let j = i + 1; j < labels.length; ++j) {
                    const b = labels[j];
                    const apart = a.x + a.width <= b.x || b.x + b.width <= a.x
                        || a.y + a.height <= b.y || b.y + b.height <= a.y;
                    verify(apart, "at zoom " + zoom + ": " + a.objectName + " overlaps " + b.objectName);
                }
            }
            return labels;
        };
        const atRest = check(1);
        const restLength = atRest.reduce((n, l) => n + l.children[0].text.length, 0) / atRest.length;
        const viewport = screen.planView.viewport;
        const centre = Qt.point(screen.width / 2, screen.height / 2);
        viewport.zoom(PlanViewport.Begin, 3, 3, centre);
        // While the fingers pinch, the texts keep their places and are scaled with the plan as one
        // picture; they are placed anew for the zoom when the pinch ends.
        const texts = findChild(screen, "labelLayer");
        compare(scene.labelZoom, 1);
        verify(texts.layer.enabled);
        fuzzyCompare(texts.transform[0].xScale, viewport.scaleX, 1e-9);
        viewport.zoom(PlanViewport.End, 1, 1, centre);
        compare(scene.labelZoom, viewport.scaleX);
        verify(!texts.layer.enabled);
        compare(texts.transform[0].xScale, 1);
        const zoomed = check(3);
        // Labels stay at their units as the plan moves under them.
        const first = zoomed[0];
        const entry = scene.labels.find(e => "label_" + e.code === first.objectName);
        compare(first.x, viewport.x + entry.x);
        const zoomedLength = zoomed.reduce((n, l) => n + l.children[0].text.length, 0) / zoomed.length;
        verify(zoomedLength > restLength, "zoomed names are no longer than at rest");
        screen.reset();
        check(1);
    }

    function test_resetPutsTheFloorBackAtRest() {
        const screen = floorPlan(2);
        // The plan shown, its spinner is gone (and no longer animating under it).
        verify(screen.planView.visible);
        verify(!findChild(screen, "planSpinner").visible);
        screen.planView.viewport.zoom(PlanViewport.Begin, 2, 2, Qt.point(100, 300));
        verify(screen.planView.viewport.zoomed);
        screen.reset();
        compare(screen.planView.viewport.scaleX, 1);
        const corner = onScreen(screen, Qt.point(0, 0));
        compare(corner, Qt.point(screen.planView.viewport.bound.x, screen.planView.viewport.bound.y));
    }

    // The building rests in the panel under the buttons and texts, across its width less the
    // margins, centred in it (or, taller than the panel, with the view's markers in sight), clipped
    // to the panel; its marker labels stay clear of the texts.
    function test_planRestsClearOfTheTexts_data() {
        return [
            { tag: "320x420, first leg", width: 320, height: 420, origin: "T1" },
            { tag: "320x420, destination only", width: 320, height: 420, origin: "" },
            { tag: "360x640, first leg", width: 360, height: 640, origin: "T1" },
            { tag: "1080x1920, first leg", width: 1080, height: 1920, origin: "T1" },
        ];
    }
    function test_planRestsClearOfTheTexts(data) {
        // The stage as the app sets it for a window of that size: its texts are sized by it.
        Stage.resize(data.width, data.height);
        const route = createTemporaryObject(routeComponent, test, { screenId: "pathfinder" });
        route.width = data.width;
        route.height = data.height;
        const rules = route.controller;
        rules.scene.settleDelay = 0;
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
        const k = bound.width / rules.scene.planImageSize.width;
        const d = rules.scene.drawnRect;
        const drawn = Qt.rect(bound.x + d.x * k, bound.y + d.y * k, d.width * k, d.height * k);
        const area = route.planArea;
        verify(area.y >= textsBottom, "panel top " + area.y + " over the texts ending at " + textsBottom);
        const clip = findChild(route, "planClip");
        verify(clip.clip);
        compare(Qt.rect(clip.x, clip.y, clip.width, clip.height), area);
        const margin = route.planView.viewport.margin;
        fuzzyCompare(drawn.x + drawn.width / 2, area.x + area.width / 2, 0.5);
        const tall = drawn.height > area.height - 2 * margin;
        if (!tall) {
            fuzzyCompare(drawn.y + drawn.height / 2, area.y + area.height / 2, 0.5);
        } else {
            // It still covers the panel, and the view's markers lie in it.
            verify(drawn.y <= area.y + margin + 0.5 && drawn.y + drawn.height >= area.y + area.height - margin - 0.5);
            for (const m of [rules.originMarker, rules.destinationMarker, rules.escalatorMarker])
                if (m.visible) {
                    const c = route.planView.content.mapToItem(route, m.rect.x + m.rect.width / 2, m.rect.y + m.rect.height / 2);
                    verify(c.y >= area.y && c.y <= area.y + area.height, "a marker out of the panel at " + c);
                }
        }
        // Across the panel's width less the margins, unless that would make it more than half as tall
        // again as the panel or leave the view's markers out of it.
        const f = rules.focus;
        verify(Math.abs(drawn.width - (area.width - 2 * margin)) < 0.5
               || Math.abs(drawn.height - 1.5 * (area.height - 2 * margin)) < 0.5
               || Math.abs(f.height * k - (area.height - 2 * margin)) < 0.5, "not fitted");
        // Every marker label shown lies under the texts.
        let shown = 0;
        for (const l of rules.scene.markerLabels)
            if (l.text !== "") {
                ++shown;
                verify(route.planView.viewport.y + l.y >= textsBottom, "a label over the texts");
            }
        verify(shown >= 1);
    }

    // The map entry's floors and search button: on a phone a block under the sub-header, rows of
    // their own height; on a large stage, standing or lying, the rows grow into the page (no more
    // than twice their own) and the block stands in the middle of the room, inside the screen.
    function test_mapEntryUsesItsPage_data() {
        return [
            { tag: "360x640", width: 360, height: 640, large: false },
            { tag: "1080x1920", width: 1080, height: 1920, large: true },
            { tag: "1280x800", width: 1280, height: 800, large: true },
            { tag: "1920x1080", width: 1920, height: 1080, large: true },
        ];
    }
    function test_mapEntryUsesItsPage(data) {
        Stage.resize(data.width, data.height);
        const map = createTemporaryObject(mapComponent, test, { width: data.width, height: data.height - 100 });
        map.showing();
        const list = findChild(map, "list");
        const button = findChild(map, "searchButton");
        const header = findChild(map, "subHeader");
        compare(list.count, 3);
        tryVerify(() => list.contentHeight > 0);
        let rowsHeight = 0;
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i);
            verify(row.height >= row.implicitHeight - 0.5);
            verify(row.height <= 2 * row.implicitHeight + 0.5, "row " + i + " " + row.height + " of " + row.implicitHeight);
            rowsHeight += row.height;
            if (data.large)
                verify(row.height > row.implicitHeight * 1.4, "row " + i + " kept its phone height " + row.height);
            else
                fuzzyCompare(row.height, row.implicitHeight, 0.5);
        }
        verify(list.y >= header.height);
        verify(button.y >= list.y + list.height);
        verify(button.y + button.height <= map.height, "the button ends at " + (button.y + button.height));
        fuzzyCompare(list.x + list.width / 2, map.width / 2, 0.5);
        const above = list.y - header.height;
        const below = map.height - button.y - button.height;
        if (data.large)
            fuzzyCompare(above, below, 1);
        else
            verify(above <= 20);
    }
}
