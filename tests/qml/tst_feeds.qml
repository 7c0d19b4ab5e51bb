import QtQuick
import QtTest
import Vendolo

// Content a visitor can always use, end to end through Main on the documents of
// tests/fixtures/directory served by the dev content server: whatever fault the server shows on the
// documents a screen waits for, the screen shows the stored or packaged copy, or, with no copy
// anywhere, a message whose retry shows the content once the server answers again.
TestCase {
    id: test
    name: "Feeds"
    width: 360
    height: 640
    visible: true
    when: windowShown

    property string origin: ""
    property var root: null
    // Documents a test took away or changed, to be put back: path -> text.
    property var removed: ({})

    readonly property var faults: ["500", "drop", "malformed", "delay:3000"]
    // The screens that wait for a feed, how they are reached and the documents their feed reads.
    readonly property var screens: [
        { id: "shopsCategories", menu: "Negozi", documents: ["stores.xml"] },
        { id: "restaurantsCategories", menu: "Ristoranti", documents: ["ristorante.xml"] },
        { id: "searchShops", menu: "Negozi", search: "shopsCategories", documents: ["stores.xml"] },
        { id: "searchRestaurants", menu: "Ristoranti", search: "restaurantsCategories",
          documents: ["ristorante.xml"] },
        { id: "allCategories", menu: "Mappa", search: "map", documents: ["stores.xml", "ristorante.xml"] },
        { id: "pathShopCategories", menu: "Mappa", event: ["pathfinder", "pathRequest"],
          documents: ["stores.xml", "ristorante.xml"] },
    ]
    readonly property var storedNames: ({ "stores.xml": "stores.xml", "ristorante.xml": "restaurants.xml" })

    Component {
        id: rootComponent
        Main {
            width: test.width
            height: test.height
        }
    }

    function initTestCase() {
        origin = testContent.serve("directory");
        verify(origin !== "");
        // Well below the server's delay: a delayed answer is a time-out.
        testContent.setRequestTimeout(300);
    }

    function init() {
        testContent.setOnline(true);
        testContent.clearFaults();
        restart();
    }

    function cleanup() {
        for (const path in removed)
            verify(testContent.writeFile(path, removed[path]));
        removed = {};
        testContent.clearFaults();
    }

    // A new Main, as at a start of the app.
    function restart() {
        if (root)
            root.destroy();
        root = createTemporaryObject(rootComponent, test);
        verify(root);
        SessionManager.language = "ita";
    }
    function screen(id) {
        return root.navigator.loaderFor(id).item;
    }
    function settle() {
        tryCompare(root.navigator, "sliding", false, 5000);
    }
    function open(s) {
        Router.showScreen("menu");
        Router.raise("menu", "listSelected", { id: s.menu });
        settle();
        if (s.search)
            Router.raise(s.search, "search", null);
        if (s.event)
            Router.raise(s.event[0], s.event[1], null);
        settle();
        compare(root.navigator.current, s.id);
        return screen(s.id);
    }
    function serverPath(document) {
        return "/app_mobile/xml/ita/" + document;
    }
    // Keeps the file's text to be put back after the test.
    function keep(path) {
        if (path in removed)
            return;
        const kept = removed;
        kept[path] = testContent.readFile(path);
        removed = kept;
    }
    // No copy of the documents anywhere but on the server.
    function removeLocalCopies(documents, folder) {
        for (const d of documents) {
            const packaged = testContent.packagedDir() + "/local/xml/" + folder + "/" + d;
            keep(packaged);
            verify(testContent.removeFile(packaged));
            verify(testContent.removeFile(storageDir + "/local/xml/" + folder + "/" + storedNames[d]));
        }
    }

    // Runs first (test functions run in name order): the combined directory is not loaded yet, so
    // the unit's lookup waits for it.
    function test_detailOfAUnitBeforeTheDirectoryIsIn() {
        compare(DataManager.all.length, 0);
        removeLocalCopies(["stores.xml", "ristorante.xml"], "ita");
        verify(testContent.setFault(serverPath("stores.xml"), "500"));
        Router.raise("floor2", "shopSelected", "S15a");
        settle();
        compare(root.navigator.current, "itemDetail");
        const item = screen("itemDetail");
        const status = findChild(item, "feedStatus");
        tryCompare(status, "unavailable", true, 5000);
        verify(!status.spinner.visible);
        verify(!findChild(item, "flick").visible);
        compare(status.message.text, "Contenuto non disponibile");

        testContent.clearFaults();
        mouseClick(status.retryButton);
        tryCompare(findChild(item, "nameTxt"), "text", "alfa", 5000);
        verify(!status.unavailable);
        verify(findChild(item, "flick").visible);
    }

    // Every fault on every document a screen waits for: the packaged copy stands in, no message.
    function test_faultsFallBack_data() {
        const rows = [];
        for (const s of screens) {
            for (const f of faults) {
                for (const d of s.documents)
                    rows.push({ tag: s.id + " " + d + " " + f, screen: s, document: d, fault: f });
            }
        }
        return rows;
    }
    function test_faultsFallBack(row) {
        verify(testContent.setFault(serverPath(row.document), row.fault));
        const s = open(row.screen);
        tryCompare(s, "loading", false, 10000);
        verify(s.list.count > 0);
        verify(!findChild(s, "feedStatus").unavailable);
        verify(!findChild(s, "spinner").visible);
    }

    // Nothing anywhere: the message in the session language, no spinner and no rows; once the
    // server answers again, the retry shows the content, and so does showing the screen again.
    function test_nothingToShowThenRetry_data() {
        const rows = [];
        for (let i = 0; i < screens.length; ++i) {
            for (const language of ["ita", "eng"])
                rows.push({ tag: screens[i].id + " " + language, screen: screens[i], language: language,
                            fault: faults[i % faults.length], retry: language === "ita" });
        }
        return rows;
    }
    function test_nothingToShowThenRetry(row) {
        SessionManager.language = row.language;
        removeLocalCopies(row.screen.documents, row.language);
        for (const d of row.screen.documents)
            verify(testContent.setFault("/app_mobile/xml/" + row.language + "/" + d, row.fault));
        const s = open(row.screen);
        const status = findChild(s, "feedStatus");
        tryCompare(status, "unavailable", true, 10000);
        verify(!s.loading);
        verify(!findChild(s, "spinner").visible);
        compare(s.list.count, 0);
        compare(status.message.text, row.language === "ita" ? "Contenuto non disponibile" : "Content not available");
        compare(status.retryButton.text, row.language === "ita" ? "Riprova" : "Retry");
        verify(status.message.visible && status.retryButton.visible);

        testContent.clearFaults();
        if (row.retry) {
            mouseClick(status.retryButton);
        } else {
            Router.showScreen("menu");
            settle();
            open(row.screen);
        }
        tryCompare(s, "loading", false, 10000);
        verify(s.list.count > 0);
        verify(!status.unavailable);
    }

    // Online, then offline, then a new start offline: the directory shows what the server sent last.
    function test_restartOfflineShowsWhatTheServerSentLast() {
        const served = testContent.packagedDir() + serverPath("stores.xml");
        keep(served);
        verify(testContent.writeFile(served, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><data>"
                                     + "<category id=\"7\" name=\"Solo sul server\"><shop id=\"70\"><name>Nuovo</name>"
                                     + "<placeholder>T12</placeholder></shop></category></data>"));
        const shops = screens[0];
        const search = screens[2];
        let s = open(shops);
        tryCompare(s, "loading", false, 10000);
        compare(s.list.rows.labelAt(0), "SOLO SUL SERVER");

        testContent.setOnline(false);
        restart();
        s = open(shops);
        tryCompare(s, "loading", false, 10000);
        compare(s.list.count, 1);
        compare(s.list.rows.labelAt(0), "SOLO SUL SERVER");
        const list = open(search);
        tryCompare(list, "loading", false, 10000);
        compare(list.list.count, 1);
        compare(list.list.rows.labelAt(0), "NUOVO");
    }
}
