import QtQuick
import QtTest
import Vendolo

// The menu, the header and the language screen through real input.
TestCase {
    id: test
    name: "Shell"
    width: 360
    height: 640
    visible: true
    when: windowShown

    Component {
        id: rootComponent
        Main {}
    }

    function makeRoot(w: int, h: int): Item {
        const root = createTemporaryObject(rootComponent, test, { width: w, height: h });
        verify(root);
        return root;
    }

    function settle(root: Item) {
        tryCompare(root.navigator, "sliding", false, 5000);
    }

    // The tile the grid shows for that menu item.
    function tile(root: Item, id: string): Item {
        const grid = findChild(root, "menuGrid");
        for (let i = 0; i < grid.count; ++i) {
            const t = grid.itemAtIndex(i);
            if (t.entry === id)
                return t;
        }
        fail("no tile " + id);
        return null;
    }

    function tileLabel(root: Item, id: string): string {
        return findChild(tile(root, id), "tileLabel").text;
    }

    // Runs first (tests run in name order) and stores no language. The picture, and the spinner
    // shown in its place, are asked for once the window has drawn its first frame, so that decoding
    // them does not hold the frame up.
    function test_a0_languagePictureOnceAFrameIsDrawn() {
        Stage.awaitFirstFrame(test.Window.window);
        const root = makeRoot(360, 640);
        compare(root.navigator.current, "language");
        // The header it covers is not drawn, nor are its skins decoded.
        const logo = findChild(root, "logo");
        verify(!logo.visible);
        compare(logo.status, Image.Null);
        const background = findChild(root, "languageBackground");
        const spinnerFrame = findChild(root.navigator, "spinnerFrame");
        verify(!Stage.firstFrameDrawn);
        compare(background.source.toString(), "");
        compare(spinnerFrame.source.toString(), "");
        compare(spinnerFrame.status, Image.Null);
        tryCompare(Stage, "firstFrameDrawn", true, 2000);
        verify(background.source.toString() !== "");
        verify(spinnerFrame.source.toString() !== "");
        tryCompare(background, "visible", true, 2000);
        compare(SessionManager.getLanguage(), "");
    }

    // Runs next: the store is still empty, so the language screen shows.
    function test_a_flagsToggleAndStoredLanguage() {
        const root = makeRoot(360, 640);
        compare(root.navigator.current, "language");
        mouseClick(findChild(root, "ButtonIta"));
        // Offline (no report yet): the menu, with the header buttons still shown over the toggle.
        compare(root.navigator.current, "menu");
        // The header comes in front, drawn.
        verify(findChild(root, "logo").visible);
        compare(findChild(root, "logo").status, Image.Ready);
        settle(root);
        compare(SessionManager.getLanguage(), "ita");
        compare(tileLabel(root, "News"), "NOTIZIE");
        const eng = findChild(root, "engButton");
        const ita = findChild(root, "itaButton");
        verify(eng.visible);
        verify(!ita.visible);
        // Covered by the buttons, the toggle's skin is not decoded; it is once they go.
        compare(eng.skin.status, Image.Null);
        mouseClick(findChild(root, "menuButton"));
        verify(!Router.buttonsVisible);
        tryCompare(eng.skin, "status", Image.Ready);

        mouseClick(eng);
        compare(SessionManager.language, "eng");
        compare(tileLabel(root, "News"), "NEWS");
        compare(tileLabel(root, "Negozi"), "STORES");
        verify(ita.visible);
        verify(!eng.visible);
        mouseClick(ita);
        compare(tileLabel(root, "News"), "NOTIZIE");
        verify(eng.visible);
        mouseClick(eng);
        compare(tileLabel(root, "News"), "NEWS");

        // The toggle lasts for this run only: what the next start reads is the flag's choice.
        compare(SessionManager.getLanguage(), "ita");
    }

    // The back and menu buttons lie over the toggle: pressing them never changes the language.
    function test_headerButtonsOverTheToggle() {
        const root = makeRoot(720, 1280);
        Router.showScreen("menu");
        settle(root);
        const before = SessionManager.language;
        const tap = (item) => {
            const p = item.mapToItem(root, item.width / 2, item.height / 2);
            touchEvent(root).press(0, root, p.x, p.y).commit();
            touchEvent(root).release(0, root, p.x, p.y).commit();
        };
        // Right over the toggle's centre, which the back button covers.
        const toggle = findChild(root, "engButton").visible ? findChild(root, "engButton") : findChild(root, "itaButton");
        const centre = toggle.mapToItem(root, toggle.width / 2, toggle.height / 2);
        mouseClick(tile(root, "Negozi"));
        settle(root);
        mouseClick(root, centre.x, centre.y);
        settle(root);
        compare(root.navigator.current, "menu");
        compare(SessionManager.language, before);
        for (const name of ["backButton", "menuButton"]) {
            mouseClick(tile(root, "Negozi"));
            settle(root);
            tap(findChild(root, name));
            settle(root);
            compare(root.navigator.current, "menu");
            mouseClick(tile(root, "Negozi"));
            settle(root);
            mouseClick(findChild(root, name));
            settle(root);
            compare(root.navigator.current, "menu");
        }
        compare(SessionManager.language, before);
    }

    function test_sameTileTwice() {
        const root = makeRoot(360, 640);
        Router.showScreen("menu");
        settle(root);
        for (let i = 0; i < 2; ++i) {
            mouseClick(tile(root, "Negozi"));
            compare(root.navigator.current, "shopsCategories");
            settle(root);
            mouseClick(findChild(root, "backButton"));
            compare(root.navigator.current, "menu");
            settle(root);
        }
        // The blank tile can be touched and leads nowhere.
        mouseClick(tile(root, "Ticket"));
        compare(root.navigator.current, "menu");
    }

    // The tiles' labels are drawn in the embedded condensed face, not in a fallback.
    function test_tileLabelsInTheEmbeddedFace() {
        const root = makeRoot(360, 640);
        Router.showScreen("menu");
        settle(root);
        const embedded = MallTheme.fontFamily("FuturaCondensedBold");
        verify(embedded !== "" && embedded !== "FuturaCondensedBold");
        for (const id of ["News", "Negozi", "Gift"])
            compare(findChild(tile(root, id), "tileLabel").fontInfo.family, embedded, id);
    }

    function test_tilesFillTheStage() {
        const root = makeRoot(720, 1280);
        Router.showScreen("menu");
        settle(root);
        const grid = findChild(root, "menuGrid");
        compare(grid.width, 720);
        compare(grid.height, 1280 - 100);
        const gift = tile(root, "Gift");
        compare(gift.mapToItem(grid, 0, 0), Qt.point(480, 3 * grid.height / 5));
        compare(grid.contentHeight <= grid.height, true);
    }

    function test_headerGeometry_data() {
        return [
            { tag: "320", w: 320, logo: 60, button: Qt.size(60, 40) },
            { tag: "720", w: 720, logo: -1, button: Qt.size(90, 70) },
            { tag: "960", w: 960, logo: 150, button: Qt.size(130, 120) },
        ];
    }
    function test_headerGeometry(data) {
        const root = makeRoot(data.w, 1280);
        const logo = findChild(root, "logo");
        compare(logo.height, data.logo < 0 ? logo.textureSize.height : data.logo);
        for (const name of ["engButton", "itaButton"]) {
            const b = findChild(root, name);
            compare(Qt.size(b.width, b.height), data.button);
            compare(b.x + b.width, data.w - 20);
            compare(b.y + b.height / 2, logo.height / 2);
        }
    }

    function test_flagGeometry_data() {
        return [
            { tag: "320", w: 320, h: 480, size: Qt.size(100, 65), side: 40, bottom: 60 },
            { tag: "720", w: 720, h: 1280, size: Qt.size(150, 100), side: 60, bottom: 100 },
            { tag: "960", w: 960, h: 1280, size: Qt.size(300, 200), side: 150, bottom: 250 },
        ];
    }
    function test_flagGeometry(data) {
        const root = makeRoot(data.w, data.h);
        Router.showScreen("language");
        settle(root);
        const ita = findChild(root, "ButtonIta");
        const eng = findChild(root, "ButtonEng");
        const itaPlace = ita.mapToItem(root, 0, 0);
        const engPlace = eng.mapToItem(root, 0, 0);
        compare(Qt.size(ita.width, ita.height), data.size);
        compare(itaPlace.x, data.side);
        compare(engPlace.x + eng.width, data.w - data.side);
        compare(itaPlace.y + ita.height, data.h - data.bottom);
        compare(engPlace.y, itaPlace.y);
        // The screen covers the header too.
        const display = findChild(root, "languageDisplay");
        compare(display.mapToItem(root, 0, 0), Qt.point(0, 0));
        compare(display.height, data.h);
    }
}
