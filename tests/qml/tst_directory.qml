import QtQuick
import QtTest
import Vendolo

// The store and restaurant directory and the map entry, driven through Main with real taps, on the
// documents of tests/fixtures/directory served by the dev content server.
TestCase {
    id: test
    name: "Directory"
    width: 360
    height: 640
    visible: true
    when: windowShown

    property string origin: ""
    property var root: null

    Component {
        id: rootComponent
        Main {
            width: test.width
            height: test.height
        }
    }

    Component {
        id: labelComponent
        Text {
            font.pixelSize: 24
        }
    }

    SignalSpy {
        id: shows
        target: Router
        signalName: "showRequested"
    }

    function initTestCase() {
        origin = testContent.serve("directory");
        verify(origin !== "");
    }

    function init() {
        testContent.setOnline(true);
        testContent.clearFaults();
        root = createTemporaryObject(rootComponent, test);
        verify(root);
        // After the start, which takes the stored language (none here).
        SessionManager.language = "ita";
        shows.clear();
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
    function fromMenu(item) {
        Router.showScreen("menu");
        Router.raise("menu", "listSelected", { id: item });
        settle();
    }
    function loaded(s) {
        tryCompare(s, "loading", false, 10000);
    }
    // The delegate of a list row, once it is laid out.
    function row(list, index) {
        list.positionViewAtIndex(index, ListView.Contain);
        const item = list.itemAtIndex(index);
        verify(item, "row " + index);
        return item;
    }
    function tapRow(list, index) {
        const item = row(list, index);
        mouseClick(item);
        settle();
    }
    // The device's back key (Escape on a desktop).
    function back() {
        keyClick(Qt.Key_Escape);
        settle();
    }
    function lastShow() {
        return shows.signalArguments[shows.count - 1];
    }

    // Store categories keep "&#038;" and show it as HTML; restaurant categories replace it.
    function test_categoryLabels() {
        fromMenu("Negozi");
        const shops = screen("shopsCategories");
        loaded(shops);
        compare(shops.list.count, 2);
        compare(shops.list.rows.labelAt(0), "ABBIGLIAMENTO");
        compare(shops.list.rows.labelAt(1), "CASA &#038; CUCINA");
        const storeLabel = findChild(row(shops.list, 1), "rowLabel");
        compare(storeLabel.textFormat, Text.StyledText);
        verify(storeLabel.contentWidth > 0);
        compare(findChild(shops, "subHeader").title, "NEGOZI");
        compare(findChild(shops, "searchButton").text, "Cerca un negozio");

        fromMenu("Ristoranti");
        const restaurants = screen("restaurantsCategories");
        loaded(restaurants);
        compare(restaurants.list.rows.labelAt(0), "BAR & CAFFÈ");
        compare(findChild(row(restaurants.list, 0), "rowLabel").textFormat, Text.PlainText);
        compare(findChild(restaurants, "searchButton").text, "Cerca un ristorante");
    }

    // A label shown as simple HTML draws every character of its name: a bare "&" ("H&M") is not the
    // start of a reference, and the literal "&#038;" of the store categories is an "&".
    function test_ampersandsInStyledLabels_data() {
        return [
            { tag: "H&M", html: "H&M", shown: "H&M" },
            { tag: "AT&T", html: "AT&T", shown: "AT&T" },
            { tag: "X&Y", html: "X&Y", shown: "X&Y" },
            { tag: "literal reference", html: "CASA &#038; CUCINA", shown: "CASA & CUCINA" },
            { tag: "known reference", html: "AT&amp;T", shown: "AT&T" },
        ];
    }
    function test_ampersandsInStyledLabels(row) {
        const styled = createTemporaryObject(labelComponent, test,
                                             { textFormat: Text.StyledText, text: ServerHtml.styled(row.html) });
        const plain = createTemporaryObject(labelComponent, test, { textFormat: Text.PlainText, text: row.shown });
        verify(plain.implicitWidth > 0);
        compare(styled.implicitWidth, plain.implicitWidth);
    }

    // The feed is asked once per language; a change of language reloads in the new one.
    function test_oneRequestPerLanguage() {
        const ita = "/app_mobile/xml/ita/ristorante.xml";
        const eng = "/app_mobile/xml/eng/ristorante.xml";
        const before = testContent.requestCount(ita);
        fromMenu("Ristoranti");
        const s = screen("restaurantsCategories");
        loaded(s);
        fromMenu("Ristoranti");
        compare(s.loading, false);
        compare(testContent.requestCount(ita), before + 1);

        SessionManager.language = "eng";
        const engBefore = testContent.requestCount(eng);
        testContent.setFault(eng, "delay:2000");
        // Without a stored copy to show at once:
        verify(testContent.removeFile(storageDir + "/local/xml/eng/restaurants.xml"));
        fromMenu("Ristoranti");
        // Emptied, spinner turning, texts in the new language while the new document loads.
        compare(s.list.count, 0);
        verify(findChild(s, "spinner").visible);
        compare(findChild(s, "subHeader").title, "RESTAURANTS");
        compare(findChild(s, "searchButton").text, "Search for a restaurant");
        loaded(s);
        compare(s.list.rows.labelAt(0), "BARS & COFFEE");
        compare(testContent.requestCount(eng), engBefore + 1);
        compare(testContent.requestCount(ita), before + 1);
    }

    // A store list keeps its place when the visitor comes back; a restaurant list starts at the top.
    // Both lists sit at 1 after update, and the row chosen before opens again.
    function test_scrollAndSelection() {
        const cases = [
            { item: "Negozi", categories: "shopsCategories", list: "shops", detail: "shopDetail", kept: true },
            { item: "Ristoranti", categories: "restaurantsCategories", list: "restaurants",
              detail: "restaurantDetail", kept: false },
        ];
        for (const c of cases) {
            fromMenu(c.item);
            loaded(screen(c.categories));
            tapRow(screen(c.categories).list, 0);
            compare(nav().current, c.list);
            const list = screen(c.list).list;
            verify(list.count >= 20);
            compare(findChild(screen(c.list), "subHeader").subTitle,
                    c.kept ? "ABBIGLIAMENTO" : "BAR & CAFFÈ");
            tryCompare(list, "scrollPosition", 1, 5000);

            list.scrollTo(300);
            const index = list.indexAt(10, list.contentY + 150);
            verify(index > 0);
            mouseClick(list, 10, 150);
            settle();
            compare(nav().current, c.detail);
            back();
            compare(nav().current, c.list, c.list);
            compare(list.selectedIndex, -1);
            compare(list.scrollPosition, c.kept ? 300 : 0, c.list);
            // The same row opens its detail again.
            tapRow(list, index);
            compare(nav().current, c.detail);
        }
    }

    // The detail rows of a store: floor label and map code from the location code.
    function test_detailFloorAndMapRequest() {
        fromMenu("Negozi");
        loaded(screen("shopsCategories"));
        tapRow(screen("shopsCategories").list, 0);
        const shops = screen("shops").list;
        const cases = [
            { index: 0, language: "ita", name: "Zeta & Co", floor: "Piano Terra", code: "T104", button: "MOSTRA SULLA MAPPA" },
            { index: 0, language: "eng", name: "Zeta & Co", floor: "Ground Floor", code: "T104", button: "SHOW ON MAP" },
            { index: 1, language: "ita", name: "alfa", floor: "Secondo Piano", code: "S15a", button: "MOSTRA SULLA MAPPA" },
            { index: 1, language: "eng", name: "alfa", floor: "Second Floor", code: "S15a", button: "SHOW ON MAP" },
        ];
        for (const c of cases) {
            SessionManager.language = c.language;
            Router.showScreen("shops");
            settle();
            tapRow(shops, c.index);
            const detail = screen("shopDetail");
            compare(nav().current, "shopDetail");
            compare(findChild(detail, "nameTxt").text, c.name);
            compare(findChild(detail, "floorTxt").text, c.floor);
            const button = findChild(detail, "mapButton");
            compare(button.text, c.button);
            mouseClick(button);
            settle();
            compare(nav().current, "pathfinder");
            compare(lastShow()[2], "update");
            compare(lastShow()[3][0], c.code);
            compare(lastShow()[3][1], "shop");
        }
    }

    // A second record while scrolled down shows from the top; a search record shows what its
    // element shows; the logo comes from the encoded address online and the packaged copy offline.
    function test_detailRecordsAndPictures() {
        fromMenu("Negozi");
        loaded(screen("shopsCategories"));
        tapRow(screen("shopsCategories").list, 0);
        tapRow(screen("shops").list, 0);
        const detail = screen("shopDetail");
        const flick = findChild(detail, "flick");
        const logo = findChild(detail, "logo");
        const picture = findChild(detail, "picture");
        const decodedLogo = "/wp-content/uploads/Caff\u2019e Bar/logo.png";
        compare(decodeURIComponent(logo.source.toString()), origin + decodedLogo);
        tryCompare(logo, "status", Image.Ready, 5000); // the server found the encoded path
        compare(logo.width, 110); // small screen
        compare(logo.height, 57);
        tryCompare(picture, "status", Image.Ready, 5000);
        compare(picture.width, detail.width - 40);
        compare(picture.height, (detail.width - 40) / 2);
        compare(findChild(detail, "longDescTxt").textFormat, Text.StyledText);

        const element = screen("shops").list.rows.recordAt(0);
        const fields = ["nameTxt", "shortDescTxt", "phoneTxt", "floorTxt", "urlTxt", "longDescTxt"];
        const fromElement = fields.map(f => findChild(detail, f).text);
        DataManager.getSearchShops();
        tryVerify(() => DataManager.shopsSearch.length > 0, 5000);
        const search = DataManager.shopsSearch.find(r => r.id === "1");
        detail.update(search);
        compare(fields.map(f => findChild(detail, f).text), fromElement);
        compare(decodeURIComponent(logo.source.toString()), origin + decodedLogo);
        compare(picture.source.toString(), origin + "/wp-content/uploads/pic.png");

        // Scrolled down, then another record: from the top.
        detail.update({ name: "Long", description: "word ".repeat(600), placeholder: "P3" });
        tryVerify(() => flick.contentHeight > flick.height + 200);
        flick.contentY = 200;
        detail.update(element);
        compare(flick.contentY, 0);

        testContent.setOnline(false);
        detail.update(element);
        compare(decodeURIComponent(logo.source.toString()),
                "file://" + testContent.packagedDir() + "/local" + decodedLogo);
        tryCompare(logo, "status", Image.Ready, 5000);
        tryCompare(picture, "status", Image.Ready, 5000);
    }

    // The phone row dials and the website row opens the site, each on a tap anywhere on the row;
    // a row without a usable link carries no mark and opens nothing.
    function test_contactRowsOpenTheirLinks() {
        fromMenu("Negozi");
        loaded(screen("shopsCategories"));
        tapRow(screen("shopsCategories").list, 0);
        tapRow(screen("shops").list, 0);
        const cases = [
            { phone: "+39 0375 551-839", website: "www.shop.example/it", links: ["tel:+390375551839", "http://www.shop.example/it"] },
            { phone: "call us", website: "javascript:alert(1)", links: [] },
        ];
        for (const detailId of ["shopDetail", "restaurantDetail"]) {
            Router.showScreen(detailId);
            settle();
            const detail = screen(detailId);
            for (const c of cases) {
                detail.update({ name: "Contacts", phone: c.phone, website: c.website, placeholder: "T1" });
                openedLinks.clear();
                for (const part of ["phoneTxt", "urlTxt"]) {
                    const tap = findChild(detail, part + "Tap");
                    compare(findChild(detail, part + "Glyph").visible, c.links.length > 0, part);
                    verify(tap.height >= 44 || c.links.length === 0, part + " " + tap.height);
                    compare(findChild(detail, part).text, part === "phoneTxt" ? c.phone : c.website);
                    mouseClick(tap, tap.width - 4, tap.height / 2);
                }
                compare(openedLinks.links, c.links);
            }
        }
    }

    // Server HTML in a description: a tapped link reaches the system only when it is a web page, a
    // call or a mail; its pictures are not drawn, whatever size they claim.
    function test_descriptionLinksAndPictures() {
        fromMenu("Negozi");
        loaded(screen("shopsCategories"));
        tapRow(screen("shopsCategories").list, 0);
        tapRow(screen("shops").list, 0);
        const detail = screen("shopDetail");
        const links = ["file:///etc/passwd", "javascript:alert(1)", "smb://10.0.0.1/share",
                       "intent://scan/#Intent;scheme=zxing;end", "content://settings/system",
                       "https://www.vendolo.example/", "tel:+39021234567"];
        detail.update({ name: "Links", placeholder: "P3",
                        description: links.map(l => "<a href=\"" + l + "\">" + l + "</a>").join("<br>")
                                     + "<br><img src=\"file:///etc/vendolo.png\" width=\"60000\" height=\"60000\">"
                                     + "<IMG SRC=\"" + origin + "/wp-content/uploads/pic.png\">" });
        const text = findChild(detail, "longDescTxt");
        verify(text.text.toLowerCase().indexOf("img") < 0);
        verify(text.height < detail.height, "height " + text.height);
        const flick = findChild(detail, "flick");
        flick.contentY = Math.max(0, Math.min(text.mapToItem(flick.contentItem, 0, 0).y,
                                              flick.contentHeight - flick.height));
        openedLinks.clear();
        // Tap each link once, where the text draws it.
        const tapped = [];
        for (let y = 2; y < text.height; y += 4) {
            for (let x = 2; x < text.width; x += 8) {
                const link = text.linkAt(x, y);
                if (link !== "" && tapped.indexOf(link) < 0) {
                    tapped.push(link);
                    mouseClick(text, x, y);
                }
            }
        }
        compare(tapped.length, links.length);
        compare(openedLinks.links, ["https://www.vendolo.example/", "tel:+39021234567"]);
    }

    // The search list: the whole directory once, filtered on the stored name as the visitor types.
    function test_searchList() {
        fromMenu("Negozi");
        Router.raise("shopsCategories", "search", null);
        settle();
        const s = screen("searchShops");
        const field = findChild(s, "searchField");
        verify(field.activeFocus);
        loaded(s);
        compare(s.list.count, 22); // the store of two categories once; the nameless one left out
        verify(s.list.rows.labelAt(0) !== "UNKNOWN");
        keyClick("&");
        compare(s.list.count, 1);
        compare(s.list.rows.labelAt(0), "ZETA & CO");
        compare(findChild(row(s.list, 0), "rowLabel").textFormat, Text.StyledText);
        keyClick(Qt.Key_Backspace);
        keyClick("N");
        keyClick("e");
        keyClick("G");
        compare(s.list.count, 20);
        for (let i = 0; i < s.list.count; ++i)
            verify(s.list.rows.labelAt(i).startsWith("NEGOZIO"), s.list.rows.labelAt(i));
        // No row stands for the nameless record.
        field.text = "n";
        verify(s.list.rows.labelAt(0) !== "UNKNOWN");

        // Back from a detail: empty field, whole list, nothing selected, at the top.
        field.text = "zeta";
        tapRow(s.list, 0);
        compare(nav().current, "shopDetail");
        back();
        compare(nav().current, "searchShops");
        compare(field.text, "");
        compare(s.list.count, 22);
        compare(s.list.selectedIndex, -1);
        compare(s.list.scrollPosition, 0);

        // Typed before the new language's feed completes: nothing filtered, then the whole list.
        SessionManager.language = "eng";
        testContent.setFault("/app_mobile/xml/eng/ristorante.xml", "delay:2000");
        verify(testContent.removeFile(storageDir + "/local/xml/eng/restaurants.xml")); // none shown at once
        fromMenu("Ristoranti");
        Router.raise("restaurantsCategories", "search", null);
        settle();
        const r = screen("searchRestaurants");
        compare(findChild(r, "subHeader").title, "RESTAURANTS");
        verify(r.loading);
        keyClick("z");
        keyClick("z");
        compare(r.list.count, 0);
        loaded(r);
        compare(r.list.count, 20);
        compare(r.field.text, "zz");
        keyClick(Qt.Key_Backspace);
        compare(r.list.count, 0);
        keyClick(Qt.Key_Backspace);
        keyClick("1");
        compare(r.list.count, 11);
        tapRow(r.list, 0);
        compare(nav().current, "restaurantDetail");
        compare(findChild(screen("restaurantDetail"), "nameTxt").text, "Diner 01");
    }

    // Store list -> detail -> SHOW ON MAP -> route screen -> back -> detail -> back: the store list.
    function test_flowThroughTheRouteScreen() {
        fromMenu("Negozi");
        loaded(screen("shopsCategories"));
        tapRow(screen("shopsCategories").list, 1);
        compare(nav().current, "shops");
        tapRow(screen("shops").list, 0);
        compare(nav().current, "shopDetail");
        mouseClick(findChild(screen("shopDetail"), "mapButton"));
        settle();
        compare(nav().current, "pathfinder");
        back();
        compare(nav().current, "shopDetail");
        back();
        compare(nav().current, "shops");
        back();
        compare(nav().current, "shopsCategories");
    }

    // The map entry: floors in the session language, the same floor twice, the search button.
    function test_mapEntry() {
        const cases = [
            { language: "ita", title: "MAPPA DEL CENTRO", floors: ["PIANO TERRA", "PRIMO PIANO", "SECONDO PIANO"], button: "CERCA UN NEGOZIO" },
            { language: "eng", title: "CENTRE MAP", floors: ["GROUND FLOOR", "FIRST FLOOR", "SECOND FLOOR"], button: "SEARCH FOR A SHOP" },
        ];
        for (const c of cases) {
            SessionManager.language = c.language;
            fromMenu("Mappa");
            const map = screen("map");
            compare(findChild(map, "subHeader").title, c.title);
            compare([0, 1, 2].map(i => map.list.rows.labelAt(i)), c.floors);
            compare(findChild(map, "searchButton").text, c.button);
            for (let k = 0; k < 2; ++k) {
                tapRow(map.list, 2);
                compare(nav().current, "floor2");
                back();
                compare(nav().current, "map");
            }
        }
        mouseClick(findChild(screen("map"), "searchButton"));
        settle();
        compare(nav().current, "allCategories");
    }

    // The pickers: every category, stores before restaurants; "&" in names; the route follows.
    function test_pickers() {
        SessionManager.language = "eng";
        fromMenu("Mappa");
        Router.raise("map", "search", null);
        settle();
        const cats = screen("allCategories");
        compare(findChild(cats, "titleText").text, "SEARCH FOR A STORE ON MAP");
        compare(findChild(cats, "promptText").text, "Select a category");
        loaded(cats);
        compare(cats.list.count, 3);
        compare([0, 1, 2].map(i => cats.list.rows.labelAt(i)),
                ["CLOTHING", "HOME &#038; KITCHEN", "BARS &#038; COFFEE"]);
        tapRow(cats.list, 1);
        const stores = screen("allShops");
        compare(nav().current, "allShops");
        compare(findChild(stores, "promptText").text, "Select a store");
        compare(stores.list.rows.labelAt(0), "ZETA & CO");
        verify(stores.list.rows.labelAt(1) !== "UNKNOWN"); // the nameless record is left out
        tryCompare(stores.list, "scrollPosition", 1, 5000);
        tapRow(stores.list, 0);
        compare(nav().current, "pathfinder");
        compare(lastShow()[3][0], "T104");
        back();
        compare(nav().current, "allShops");

        // The starting-store picker, reloaded in the new language.
        SessionManager.language = "ita";
        Router.raise("pathfinder", "pathRequest", null);
        settle();
        const path = screen("pathShopCategories");
        compare(findChild(path, "titleText").text, "PERCORSO DA UN ALTRO NEGOZIO");
        compare(findChild(path, "promptText").text, "Da dove parti?");
        loaded(path);
        compare(path.list.rows.labelAt(2), "BAR &#038; CAFFÈ");
        tapRow(path.list, 2);
        compare(nav().current, "pathShop");
        compare(screen("pathShop").list.rows.labelAt(0), "TRATTORIA 01");
        tapRow(screen("pathShop").list, 0);
        compare(nav().current, "pathfinder");
        compare(lastShow()[2], "findPath");

        // Back to the map search in the other language: the categories load anew, the store picker
        // keeps its rows under texts in the new language.
        fromMenu("Mappa");
        Router.raise("map", "search", null);
        settle();
        compare(nav().current, "allCategories");
        compare(findChild(cats, "titleText").text, "CERCA UN NEGOZIO SULLA MAPPA");
        loaded(cats);
        compare(cats.list.rows.labelAt(0), "ABBIGLIAMENTO");
        Router.showScreen("allShops");
        settle();
        compare(findChild(stores, "promptText").text, "Seleziona un negozio");
        compare(stores.list.rows.labelAt(0), "ZETA & CO");
        compare(stores.list.selectedIndex, -1);
    }

    // A unit touched on a plan: its record, or "Next Opening" leading to the unit's own place.
    function test_itemDetail() {
        const cases = [
            { code: "S15a", language: "ita", name: "alfa", floor: "Secondo Piano" },
            { code: "S99", language: "ita", name: "Prossima Apertura", floor: "" },
            { code: "T7", language: "eng", name: "Next Opening", floor: "" },
            { code: "T104", language: "eng", name: "Zeta & Co", floor: "Ground Floor" },
        ];
        for (const c of cases) {
            SessionManager.language = c.language;
            fromMenu("Mappa");
            Router.raise("map", "floorSelected", { id: 2 });
            settle();
            Router.raise("floor2", "shopSelected", c.code);
            settle();
            compare(nav().current, "itemDetail");
            const item = screen("itemDetail");
            tryCompare(findChild(item, "nameTxt"), "text", c.name, 5000);
            compare(findChild(item, "floorTxt").text, c.floor);
            if (c.floor === "") {
                for (const f of ["shortDescTxt", "phoneTxt", "urlTxt", "longDescTxt"])
                    compare(findChild(item, f).text, "", f);
                compare(findChild(item, "logo").source.toString(), "");
            }
            mouseClick(findChild(item, "mapButton"));
            settle();
            compare(nav().current, "pathfinder");
            compare(lastShow()[3][0], c.code);
            back();
            compare(nav().current, "itemDetail");
            back();
            compare(nav().current, "floor2");
        }
    }
}
