import QtQuick
import QtTest
import Vendolo

// What is written over the plans, checked by its geometry on every floor and in the four route views,
// at 320, 360 and 1080 pixels wide, at rest and zoomed ×2 and ×3: no label meets another label, a
// number, a marker, an escalator picture or either end of the route line; every unit's number lies
// whole inside its unit; every label lies inside the plan's panel, so inside the screen.
TestCase {
    id: test
    name: "PlanLayers"
    width: 360
    height: 640
    visible: true
    when: windowShown

    Component {
        id: floorComponent
        FloorPlan {}
    }
    Component {
        id: routeComponent
        PathFinder {}
    }

    property size stageAtStart

    function initTestCase(): void {
        stageAtStart = Qt.size(Stage.width, Stage.height);
    }
    function init(): void {
        SessionManager.language = "eng";
    }
    function cleanup(): void {
        Stage.resize(stageAtStart.width, stageAtStart.height);
    }

    function test_layers_data() {
        const rows = [];
        for (const size of [[320, 480], [360, 640], [1080, 1920]])
            for (const view of ["floor0", "floor1", "floor2", "destination", "sameFloor", "firstLeg", "secondLeg"])
                rows.push({ tag: view + " " + size[0] + "x" + size[1], view: view, width: size[0], height: size[1] });
        return rows;
    }

    // The screen of a view, settled, with its names read.
    function open(data: var): Item {
        Stage.resize(data.width, data.height);
        let screen;
        if (data.view.startsWith("floor")) {
            const floor = Number(data.view.substring(5));
            screen = createTemporaryObject(floorComponent, test,
                                           { floor: floor, screenId: data.view, width: data.width, height: data.height });
            screen.controller.scene.settleDelay = 0;
            screen.showing();
        } else {
            screen = createTemporaryObject(routeComponent, test,
                                           { screenId: "pathfinder", width: data.width, height: data.height });
            const rules = screen.controller;
            rules.scene.settleDelay = 0;
            screen.showing();
            const legs = data.view === "firstLeg" || data.view === "secondLeg";
            rules.update(legs ? "P39" : "T12", "shop");
            tryVerify(() => rules.gridReady, 3000);
            if (data.view !== "destination") {
                rules.findPath({ placeholder: legs ? "T1" : "T111" });
                tryVerify(() => rules.scene.routeVisible, 3000);
            }
            if (data.view === "secondLeg") {
                rules.continueRoute();
                tryVerify(() => rules.mode === "1" && rules.gridReady && rules.scene.routeVisible, 3000);
            }
        }
        tryVerify(() => screen.planView.viewport.placed, 3000);
        const scene = screen.controller.scene;
        if (data.view.startsWith("floor"))
            tryVerify(() => scene.labels.some(l => l.text !== ""), 5000, "no names on " + data.view);
        return screen;
    }

    function meets(a: rect, b: rect): bool {
        const e = 0.01;
        return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height && b.y + e < a.y + a.height;
    }
    function within(inner: rect, outer: rect): bool {
        const e = 0.01;
        return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e
            && inner.y + inner.height <= outer.y + outer.height + e;
    }
    // The first `length` screen pixels of a line of screen points, as boxes of its pieces.
    function lineHead(points: var, length: real, width: real): var {
        const out = [];
        let left = length;
        for (let i = 1; i < points.length && left > 0; ++i) {
            const a = points[i - 1], b = points[i];
            const l = Math.hypot(b.x - a.x, b.y - a.y);
            const t = l > left ? left / l : 1;
            const e = Qt.point(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            out.push(Qt.rect(Math.min(a.x, e.x) - width / 2, Math.min(a.y, e.y) - width / 2,
                             Math.abs(e.x - a.x) + width, Math.abs(e.y - a.y) + width));
            left -= l;
        }
        return out;
    }

    function check(screen: Item, what: string): void {
        const scene = screen.controller.scene;
        const v = screen.planView.viewport;
        const z = v.scaleX;
        compare(scene.labelZoom, z);
        const onScreen = (e) => Qt.rect(v.x + e.x, v.y + e.y, e.width, e.height);
        const fromContent = (r) => Qt.rect(v.x + r.x * z, v.y + r.y * z, r.width * z, r.height * z);
        const panel = screen.planArea !== undefined ? screen.planArea : screen.panel;

        // Every unit's number, whole inside its unit; only a unit too small on the screen for any
        // digit (under 8 pixels a side, a tiny panel) may go without.
        const numbers = [];
        for (const n of scene.numbers) {
            const unit = onScreen(n.outline);
            if (unit.width >= 8 && unit.height >= 8)
                verify(n.text !== "" && n.size > 0, what + ": unit " + n.code + " has no number");
            if (n.text === "")
                continue;
            const box = onScreen(n);
            verify(within(box, unit), what + ": number " + n.text + " outside its unit");
            numbers.push({ name: "number " + n.text, box: box });
        }

        const labels = [];
        for (const l of scene.labels)
            if (l.text !== "")
                labels.push({ name: "name " + l.text, box: onScreen(l) });
        for (const l of scene.markerLabels)
            if (l.text !== "")
                labels.push({ name: "label " + l.text, box: onScreen(l) });

        const obstacles = [];
        for (const m of scene.markers)
            obstacles.push({ name: m.role + " marker", box: fromContent(m.rect) });
        for (const key of ["A", "B"]) {
            const tile = MapManager.escalatorTile(key);
            const side = 44 / scene.planScale; // the symbol on the plan pictures, 44 plan pixels a side
            const c = Qt.point((8 * tile.x + 4) / scene.planScale, (8 * tile.y + 4) / scene.planScale);
            obstacles.push({ name: "escalator " + key, box: fromContent(Qt.rect(c.x - side / 2, c.y - side / 2, side, side)) });
        }
        const line = scene.routePoints.map(p => Qt.point(v.x + p.x * z, v.y + p.y * z));
        if (line.length > 0) {
            const width = scene.routeWidth * z;
            for (const b of lineHead(line, 20, width).concat(lineHead(line.slice().reverse(), 20, width)))
                obstacles.push({ name: "route end", box: b });
        }

        for (let i = 0; i < labels.length; ++i) {
            const a = labels[i];
            verify(within(a.box, panel), what + ": " + a.name + " at " + a.box + " outside the panel " + panel);
            for (let j = i + 1; j < labels.length; ++j)
                verify(!meets(a.box, labels[j].box), what + ": " + a.name + " meets " + labels[j].name);
            for (const o of numbers.concat(obstacles))
                verify(!meets(a.box, o.box), what + ": " + a.name + " at " + a.box + " meets " + o.name + " at " + o.box);
        }
    }

    function test_layers(data) {
        const screen = open(data);
        check(screen, "at rest");
        const scene = screen.controller.scene;
        const v = screen.planView.viewport;
        // Zoomed about the markers' middle (the panel's for a floor), so that they stay in sight.
        let centre = Qt.point(screen.width / 2, (screen.panel ?? screen.planArea).y + (screen.panel ?? screen.planArea).height / 2);
        if (scene.markers.length > 0) {
            let x = 0, y = 0;
            for (const m of scene.markers) {
                x += m.rect.x + m.rect.width / 2;
                y += m.rect.y + m.rect.height / 2;
            }
            centre = v.mapFromContent(Qt.point(x / scene.markers.length, y / scene.markers.length));
        }
        for (const zoom of [2, 3]) {
            screen.reset();
            v.zoom(PlanViewport.Begin, zoom, zoom, centre);
            // The texts are placed for the zoom once the pinch ends.
            v.zoom(PlanViewport.End, 1, 1, centre);
            fuzzyCompare(v.scaleX, zoom, 1e-9);
            check(screen, "zoom " + zoom);
        }
    }
}
