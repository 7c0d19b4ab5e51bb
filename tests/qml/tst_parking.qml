import QtQuick
import QtTest
import Vendolo

// The parking memory driven through Main with real taps, on the parking document of
// tests/fixtures/qml/tst_parking: the three steps, the saved bay, the store and a restart.
TestCase {
    id: test
    name: "Parking"
    width: 360
    height: 640
    visible: true
    when: windowShown

    property var root: null

    Component {
        id: rootComponent
        Main {
            width: test.width
            height: test.height
        }
    }

    SignalSpy {
        id: shows
        target: Router
        signalName: "showRequested"
    }

    // A new Main reads the store again, as the app does at start.
    function restart() {
        if (root) {
            root.destroy();
            wait(0);
        }
        root = createTemporaryObject(rootComponent, test);
        verify(root);
        SessionManager.language = "ita";
        settle();
        shows.clear();
    }

    function init() {
        Router.raise("parking", "reset", null);
        restart();
    }

    function cleanup() {
        SessionManager.language = "ita";
    }

    function nav() {
        return root.navigator;
    }
    function screen(id) {
        return nav().loaderFor(id).item;
    }
    function settle() {
        tryCompare(nav(), "sliding", false, 5000);
    }
    function fromMenu() {
        Router.showScreen("menu");
        Router.raise("menu", "listSelected", { id: "Parcheggio" });
        settle();
    }
    function shown() {
        return shows.signalArguments[shows.count - 1][0];
    }
    function tile(s, index) {
        const t = findChild(s.grid, "tile" + index);
        verify(t, s.screenId + " tile " + index);
        return t;
    }
    function tap(s, index) {
        mouseClick(tile(s, index));
        settle();
    }
    function zones() {
        const s = screen("parking1");
        tryCompare(s.tiles, "length", 3, 10000);
        return s;
    }
    function labels(s) {
        const out = [];
        for (let i = 0; i < s.tiles.length; ++i)
            out.push(findChild(tile(s, i), "label").text);
        return out;
    }
    function face(s, index) {
        return findChild(tile(s, index), "face");
    }
    function back() {
        keyClick(Qt.Key_Escape);
        settle();
    }

    // Purple zone, bay 101 in block B at level 1, letter b: B101 in the purple box, the lines, and
    // the whole record in the store.
    function test_threeSteps() {
        fromMenu();
        compare(shown(), "parking1");
        const p1 = zones();
        compare(p1.subHeader.title, "PARCHEGGIO");
        compare(p1.descTxt.text, "Memorizza il tuo parcheggio ad Vendolo!");
        compare(p1.actionTxt.text, "Seleziona il colore");
        compare(face(p1, 0).color, Qt.color("#8200ab"));
        compare(findChild(tile(p1, 0), "label").visible, false);

        tap(p1, 0);
        compare(shown(), "parking2");
        const p2 = screen("parking2");
        compare(p2.actionTxt.text, "Seleziona il numero");
        compare(labels(p2), ["101", "102"]);

        tap(p2, 0);
        compare(shown(), "parking3");
        const p3 = screen("parking3");
        compare(p3.actionTxt.text, "Seleziona la lettera");
        compare(labels(p3), ["A", "B"]);

        tap(p3, 1);
        compare(shown(), "parking");
        const p = screen("parking");
        compare(p.parkTxt.text, "B101");
        compare(p.blockTxt.text, "Park: B");
        compare(p.levelTxt.text, "Level: 1");
        compare(p.actionTxt.text, "Il tuo parcheggio è stato salvato!");
        compare(p.newParkingButton.text, "Nuovo parcheggio");
        compare(p.subHeader.title, "PARCHEGGIO");

        const stored = testContent.storedValue("parking", "parkingData");
        compare(stored.color, 8519851);
        compare(stored.number, "101");
        compare(stored.park, "B");
        compare(stored.level, "1");
        compare(stored.letter, "b");
    }

    // The colour box, the bay code and the ring, on the drawn pixels.
    function test_savedBayPixels() {
        fromMenu();
        tap(zones(), 0);
        tap(screen("parking2"), 0);
        tap(screen("parking3"), 1);
        const p = screen("parking");
        tryVerify(() => p.ring.paintCount > 0);
        // The whole window, read at the screen's points mapped into it.
        const image = grabImage(root);
        const at = (x, y) => {
            const q = p.mapToItem(root, x, y);
            return image.pixel(Math.round(q.x), Math.round(q.y));
        };
        const box = findChild(p, "colorBox");
        // A corner of the colour box, clear of the code.
        verify(Qt.colorEqual(at(box.x + 3, box.y + 3), "#8200ab"));
        // The white code: some pixels of its centre row are white.
        let white = 0;
        const row = Math.round(box.y + box.height / 2);
        for (let x = box.x; x < box.x + box.width; ++x)
            if (Qt.colorEqual(at(x, row), "#ffffff"))
                ++white;
        verify(white > 0, "no white pixel across the code");
        // The ring: dark on its top edge, the background in its middle.
        const r = p.ring;
        const top = at(r.x + r.width / 2, r.y + (r.height - r.diameter) / 2);
        verify(top.r < 0.4 && top.g < 0.4 && top.b < 0.4, "ring top " + top);
        const left = at(r.x + (r.width - r.diameter) / 2, r.y + r.height / 2);
        verify(left.r < 0.4 && left.g < 0.4 && left.b < 0.4, "ring left " + left);
        // Just inside the line, left of the block and level lines: the screen's background.
        verify(Qt.colorEqual(at(r.x + 10, r.y + r.height / 2), "#f4f1ec"));
        compare(p.ring.paintCount, 1);
        // Shown again from the menu: the same picture, not painted again.
        fromMenu();
        compare(shown(), "parking");
        wait(0);
        compare(p.ring.paintCount, 1);
    }

    // Every showing clears the selection, so the same tile chosen again raises its event again.
    function test_sameTileAgain() {
        fromMenu();
        const p1 = zones();
        tap(p1, 1);
        compare(shown(), "parking2");
        back();
        compare(shown(), "parking1");
        compare(p1.selectedIndex, -1);
        compare(face(p1, 1).x, 2);
        tap(p1, 1);
        compare(shown(), "parking2");
        const p2 = screen("parking2");
        compare(labels(p2), ["121"]);
        tap(p2, 0);
        compare(shown(), "parking3");
        back();
        compare(face(p2, 0).x, 2);
        tap(p2, 0);
        compare(shown(), "parking3");
        const p3 = screen("parking3");
        compare(labels(p3), ["C"]);
        // The selected tile's frame thickens to 4 while it is shown.
        mousePress(tile(p3, 0));
        mouseRelease(tile(p3, 0));
        compare(face(p3, 0).x, 4);
        settle();
        compare(screen("parking").parkTxt.text, "C121");
    }

    // A bay without letters goes from step 2 to the summary; it is shown again after a restart,
    // and "Nuovo parcheggio" starts at step 1, after a restart too.
    function test_bayWithoutLettersAndRestart() {
        fromMenu();
        tap(zones(), 0);
        tap(screen("parking2"), 1);
        compare(shown(), "parking");
        compare(screen("parking").parkTxt.text, "102");
        compare(screen("parking").levelTxt.text, "Level: -2");
        compare(testContent.storedValue("parking", "parkingData").letter, "");

        restart();
        fromMenu();
        compare(shown(), "parking");
        const p = screen("parking");
        compare(p.parkTxt.text, "102");
        compare(p.blockTxt.text, "Park: A");

        mouseClick(p.newParkingButton);
        settle();
        compare(shown(), "parking1");
        compare(testContent.storedValue("parking", "parkingData"), null);
        restart();
        fromMenu();
        compare(shown(), "parking1");
    }

    // Colour and number chosen, then the menu, then parking again: step 1.
    function test_leftBeforeTheLetter() {
        fromMenu();
        tap(zones(), 0);
        tap(screen("parking2"), 0);
        compare(shown(), "parking3");
        fromMenu();
        compare(shown(), "parking1");
    }

    // The English texts, the summary's with its trailing blank.
    function test_english() {
        SessionManager.language = "eng";
        fromMenu();
        const p1 = zones();
        compare(p1.subHeader.title, "PARKING");
        compare(p1.descTxt.text, "Remember your parking at Vendolo!");
        compare(p1.actionTxt.text, "Select color");
        tap(p1, 0);
        compare(screen("parking2").actionTxt.text, "Select number");
        tap(screen("parking2"), 0);
        compare(screen("parking3").actionTxt.text, "Select letter");
        tap(screen("parking3"), 0);
        const p = screen("parking");
        compare(p.actionTxt.text, "Parking saved ");
        compare(p.newParkingButton.text, "New Parking");
        compare(p.parkTxt.text, "A101");
        SessionManager.language = "ita";
        fromMenu();
        compare(p.actionTxt.text, "Il tuo parcheggio è stato salvato!");
    }

    // A zone of many bays scrolls; a short one does not.
    function test_gridScrollsOnlyWhenFull() {
        fromMenu();
        const p1 = zones();
        compare(p1.grid.interactive, false);
        tap(p1, 2);
        const p2 = screen("parking2");
        compare(p2.tiles.length, 60);
        verify(p2.grid.contentHeight > p2.grid.height);
        compare(p2.grid.interactive, true);
        const last = tile(p2, 59);
        // Six to a row, 10 apart, the list 40 narrower than the screen.
        compare(tile(p2, 1).x - tile(p2, 0).x, (test.width - 40) / 6);
        compare(last.y, 9 * (test.width - 40) / 6);
        back();
        tap(p1, 0);
        compare(screen("parking2").grid.interactive, false);
        compare(screen("parking2").grid.contentY, 0);
    }

    // Runs last (name order): the zones served from a copy of the fixture. Without a zone document
    // the first step shows the message instead of a spinner; retry shows the zones once it is back.
    function test_zonesUnavailableThenRetry() {
        const park = testContent.readFile(fixturesDir + "/qml/tst_parking/remote/Park.xml");
        verify(park.length > 0);
        verify(testContent.serve("qml/tst_parking") !== "");
        verify(testContent.removeFile(testContent.packagedDir() + "/remote/Park.xml"));
        restart();
        fromMenu();
        compare(nav().current, "parking1");
        const s = screen("parking1");
        const status = findChild(s, "feedStatus");
        tryCompare(status, "unavailable", true, 5000);
        verify(!status.spinner.visible);
        compare(s.tiles.length, 0);

        verify(testContent.writeFile(testContent.packagedDir() + "/remote/Park.xml", park));
        mouseClick(status.retryButton);
        tryVerify(() => s.tiles.length === 3, 5000);
        verify(!status.unavailable);
        verify(!status.spinner.visible);
    }
}
