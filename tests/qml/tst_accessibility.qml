import QtQuick
import QtTest
import Vendolo

// What a screen reader and a keyboard get of the screens: read through the accessibility interface
// (testAccessibility, over QAccessible), every control shown has a role and a name in the session
// language, and nothing takes a tap without being such a control; Tab and the arrows go through a
// screen in reading order, Enter and the press action do what a tap does, and the device back key
// still goes back from a focused control.
TestCase {
    id: test
    name: "Accessibility"
    width: 360
    height: 640
    visible: true
    when: windowShown

    Component {
        id: rootComponent
        Main {
            width: test.width
            height: test.height
        }
    }

    property Item root

    Component {
        id: bareTaps
        Column {
            Item {
                objectName: "bareTap"
                width: 20
                height: 20
                TapHandler {}
            }
            MouseArea {
                objectName: "bareArea"
                width: 20
                height: 20
            }
            PlainButton {
                text: "OK"
            }
        }
    }

    function init() {
        SessionManager.language = "eng";
        root = createTemporaryObject(rootComponent, test);
        verify(root);
    }

    function settle() {
        tryCompare(root.navigator, "sliding", false, 5000);
    }
    function screen(id: string): Item {
        return root.navigator.loaderFor(id).item;
    }
    function show(id: string): Item {
        Router.showScreen(id);
        settle();
        compare(root.navigator.current, id);
        return screen(id);
    }
    function raiseFrom(from: string, event: string, payload: var, expected: string): Item {
        Router.raise(from, event, payload);
        settle();
        compare(root.navigator.current, expected);
        return screen(expected);
    }
    // The first start's choice, after which the header lies in front of the screens.
    function chooseLanguage(language: string) {
        Router.raise("language", "languageSelected", language);
        settle();
        verify(Router.headerInFront);
    }
    // A text page opened from the menu, once its texts are in.
    function textPage(entry: string, id: string): Item {
        const s = raiseFrom("menu", "listSelected", { id: entry }, id);
        tryVerify(() => !s.loading && s.flick.visible, 10000, "the texts are in");
        return s;
    }
    function loadedNews(): Item {
        const s = raiseFrom("menu", "listSelected", { id: "News" }, "news");
        tryVerify(() => !s.busy && s.list.count > 0, 10000, "the news are in");
        return s;
    }
    function loadedGallery(): Item {
        const s = raiseFrom("menu", "listSelected", { id: "Photogallery" }, "photogallery");
        tryVerify(() => !s.busy && s.grid.count > 0, 10000, "the photos are in");
        return s;
    }
    function loadedGiftLists(): Item {
        const s = raiseFrom("giftHome", "giftlist", null, "giftList");
        tryVerify(() => !s.loading && s.list.count > 0, 5000, "the gift lists are in");
        return s;
    }
    function loadedList(s: Item): Item {
        tryVerify(() => !s.loading && s.list.count > 0, 5000, "the list has rows");
        return s.list;
    }

    // Each row brings Main to a screen and names what must be among its controls (role/objectName).
    function test_everyControlHasAName_data() {
        return [
            { tag: "language", open: () => show("language"), expect: ["Button/ButtonIta", "Button/ButtonEng"] },
            { tag: "menu", open: () => show("menu"), expect: ["Button/menuButton", "Button/backButton", "Button/tile_Negozi"] },
            { tag: "home", open: () => {
                const s = show("home");
                tryVerify(() => findChild(s, "carousel").count > 0, 5000);
            }, expect: ["Button/homePage"] },
            { tag: "shopsCategories", open: () => loadedList(raiseFrom("menu", "listSelected", { id: "Negozi" }, "shopsCategories")),
              expect: ["Button/searchButton", "ListItem/"] },
            { tag: "shops", open: () => {
                const list = loadedList(raiseFrom("menu", "listSelected", { id: "Negozi" }, "shopsCategories"));
                raiseFrom("shopsCategories", "categorySelected", list.rows.recordAt(0), "shops");
            }, expect: ["ListItem/"] },
            { tag: "shopDetail", open: () => {
                const list = loadedList(raiseFrom("menu", "listSelected", { id: "Negozi" }, "shopsCategories"));
                const shops = raiseFrom("shopsCategories", "categorySelected", list.rows.recordAt(0), "shops");
                raiseFrom("shops", "shopSelected", shops.list.rows.recordAt(0), "shopDetail");
            }, expect: ["Button/mapButton"] },
            { tag: "searchShops", open: () => {
                loadedList(raiseFrom("menu", "listSelected", { id: "Negozi" }, "shopsCategories"));
                loadedList(raiseFrom("shopsCategories", "search", null, "searchShops"));
            }, expect: ["EditableText/searchField", "ListItem/"] },
            { tag: "map", open: () => show("map"), expect: ["Button/searchButton", "ListItem/"] },
            { tag: "floor1", open: () => {
                show("map");
                const s = raiseFrom("map", "floorSelected", { id: 1 }, "floor1");
                tryVerify(() => s.controller.scene.planShown, 5000);
            }, expect: ["Button/target_P1"] },
            { tag: "pickers", open: () => loadedList(raiseFrom("map", "search", null, "allCategories")),
              expect: ["ListItem/"] },
            { tag: "pathfinder", open: () => {
                const s = raiseFrom("shopDetail", "mapRequest", "T12", "pathfinder");
                s.controller.findPathFrom("P3");
                tryVerify(() => s.controller.goVisible, 5000);
            }, expect: ["Button/findButton", "Button/goButton"] },
            { tag: "parking1", open: () => {
                const s = show("parking1");
                tryVerify(() => s.tiles.length > 0, 5000);
            }, expect: ["Button/tile0"] },
            { tag: "parking2", open: () => {
                tryVerify(() => show("parking1").tiles.length > 0, 5000);
                raiseFrom("parking1", "colorSelected", DataManager.park[0], "parking2");
            }, expect: ["Button/tile0"] },
            { tag: "newsletter", open: () => show("newsletter"),
              expect: ["EditableText/nameInput", "RadioButton/sexF", "Button/submitButton"] },
            { tag: "tickets", open: () => show("ticket1"), expect: ["Button/newTicketButton"] },
            { tag: "newTicket", open: () => show("ticket"), expect: ["EditableText/descriptionField", "Button/wideButton"] },
            { tag: "savedTicket", open: () => {
                show("ticket1");
                raiseFrom("ticket1", "ticketSelected", { date: "5/3/2026", desc: "Lunch", pic: "" }, "ticket2");
            }, expect: ["Button/zoomButton", "Button/wideButton"] },
            { tag: "news", open: () => loadedNews(), expect: ["ListItem/newsRow"] },
            { tag: "newsDetail", open: () => {
                const s = loadedNews();
                raiseFrom("news", "newsSelected", s.rows.itemAt(0), "newsDetail");
            }, expect: ["Button/backButton"] },
            { tag: "photogallery", open: () => loadedGallery(), expect: ["ListItem/thumb"] },
            { tag: "photoDetail", open: () => {
                const s = loadedGallery();
                raiseFrom("photogallery", "photoSelected", s.rows.itemAt(0), "photoDetail");
            }, expect: ["Button/backButton"] },
            { tag: "info", open: () => textPage("Info", "info"), expect: ["Button/socialButton"] },
            { tag: "directions", open: () => textPage("Directions", "directions"), expect: ["Button/mapPicture"] },
            { tag: "contacts", open: () => textPage("Contacts", "contacts"), expect: ["Button/socialButton"] },
            { tag: "card", open: () => show("card"), expect: ["Button/backButton"] },
            { tag: "giftHome", open: () => show("giftHome"), expect: ["Button/giftListButton", "Button/wishListButton"] },
            { tag: "giftList", open: () => loadedGiftLists(), expect: ["Button/viewBtn", "Button/deleteBtn"] },
            { tag: "giftListDetail", open: () => {
                const s = loadedGiftLists();
                raiseFrom("giftList", "view", s.rows.elementAt(0), "giftListDetail");
            }, expect: ["Button/viewBtn", "Button/editBtn", "Button/deleteBtn"] },
            { tag: "wishList", open: () => show("wishList"), expect: ["Button/backButton"] },
        ];
    }
    function test_everyControlHasAName(data) {
        data.open();
        const controls = testAccessibility.controls(root);
        const unnamed = controls.filter(c => c.name.trim() === "").map(c => c.role + "/" + c.objectName);
        compare(unnamed, [], "controls without a name");
        for (const wanted of data.expect) {
            verify(controls.some(c => (c.role + "/" + c.objectName).startsWith(wanted)),
                   wanted + " among " + JSON.stringify(controls.map(c => c.role + "/" + c.objectName)));
        }
        compare(testAccessibility.tapsWithoutControl(root), [], "taps taken outside any named control");
    }

    // The news list and the photo grid are one stop of Tab each: the arrow moves to the second row
    // or tile, Enter opens it; the photo pages are a stop too, and the arrow turns them.
    function test_listsByKeyboard_data() {
        return [
            { tag: "news", open: () => loadedNews().list, key: Qt.Key_Down, opens: "newsDetail" },
            { tag: "photogallery", open: () => loadedGallery().grid, key: Qt.Key_Right, opens: "photoDetail" },
        ];
    }
    function test_listsByKeyboard(data) {
        chooseLanguage("eng");
        const view = data.open();
        const toFocus = (item) => {
            for (let i = 0; i < 8 && !item.activeFocus; ++i)
                keyClick(Qt.Key_Tab);
            verify(item.activeFocus, "Tab reaches " + item.objectName);
        };
        toFocus(view);
        compare(view.currentIndex, 0);
        keyClick(data.key);
        compare(view.currentIndex, 1);
        compare(testAccessibility.name(view.currentItem), data.tag === "news"
                ? SpokenText.plain(view.currentItem.date + ", " + view.currentItem.title) : "Photo 2 of " + view.count);
        keyClick(Qt.Key_Return);
        settle();
        compare(root.navigator.current, data.opens);
        if (data.opens === "photoDetail") {
            const pages = screen("photoDetail").pages;
            compare(pages.currentIndex, 1);
            toFocus(pages);
            keyClick(Qt.Key_Right);
            compare(pages.currentIndex, 2);
            compare(testAccessibility.name(pages.currentItem), "Photo 3 of " + pages.count);
        }
    }

    // The check itself sees what it looks for: taps outside a control, and none inside one.
    function test_bareTapsAreFound() {
        const column = createTemporaryObject(bareTaps, test);
        const found = testAccessibility.tapsWithoutControl(column);
        compare(found.length, 2, JSON.stringify(found));
        verify(found[0].startsWith("bareTap ") && found[1].startsWith("bareArea "), JSON.stringify(found));
    }

    // Names follow the session language, and the route screen says its route in one sentence.
    function test_namesInTheSessionLanguage() {
        chooseLanguage("ita");
        const news = show("newsletter");
        compare(testAccessibility.name(findChild(news, "cityInput")), "Città");
        compare(testAccessibility.name(findChild(news, "submitButton")), "INVIA");
        compare(testAccessibility.name(findChild(root, "backButton")), "Indietro");
        const grid = loadedGallery().grid;
        compare(testAccessibility.name(grid.itemAtIndex(0)), "Foto 1 di " + grid.count);
        const lists = loadedGiftLists();
        const first = lists.list.itemAtIndex(0);
        compare(testAccessibility.name(findChild(first, "viewBtn")), "Apri la lista " + first.name);
        const route = raiseFrom("shopDetail", "mapRequest", "T12", "pathfinder");
        route.controller.findPathFrom("P3");
        tryVerify(() => route.controller.goVisible, 5000);
        const sentence = testAccessibility.name(findChild(route, "planView"));
        verify(sentence.startsWith("Da ") && sentence.includes("prendi la scala mobile " + route.controller.escalatorKey)
               && sentence.endsWith("fino al piano terra."), sentence);
        SessionManager.language = "eng";
    }

    function focusedName(): string {
        const item = test.Window.activeFocusItem;
        return item ? item.objectName : "";
    }

    // Tab goes through the newsletter form in reading order, from the header down, and round again;
    // Shift+Tab and the up and down arrows go the same way.
    function test_tabOrder() {
        chooseLanguage("eng");
        show("newsletter");
        const order = ["menuButton", "backButton", "nameInput", "dayInput", "monthInput", "yearInput", "sexM",
                       "sexF", "cityInput", "addressInput", "capInput", "emailInput", "submitButton"];
        const seen = [];
        for (let i = 0; i < order.length + 1; ++i) {
            keyClick(Qt.Key_Tab);
            seen.push(focusedName());
        }
        compare(seen, order.concat(["menuButton"]));
        keyClick(Qt.Key_Backtab);
        compare(focusedName(), "submitButton");
        keyClick(Qt.Key_Up);
        compare(focusedName(), "emailInput");
        keyClick(Qt.Key_Down);
        compare(focusedName(), "submitButton");
        // Left and right move a text field's cursor, not the focus.
        findChild(root, "nameInput").forceActiveFocus();
        keyClick(Qt.Key_Left);
        keyClick(Qt.Key_Right);
        compare(focusedName(), "nameInput");
        keyClick(Qt.Key_Down);
        compare(focusedName(), "dayInput");
        // Enter on the button sends the empty form: its alert takes the focus, Enter closes it.
        findChild(root, "submitButton").forceActiveFocus();
        keyClick(Qt.Key_Return);
        tryVerify(() => focusedName() === "okButton", 2000);
        keyClick(Qt.Key_Tab);
        compare(focusedName(), "okButton");
        keyClick(Qt.Key_Return);
        tryVerify(() => findChild(test.Window.contentItem, "alert") === null, 2000);
        compare(root.navigator.current, "newsletter");
    }

    // The keyboard alone: into the menu's tiles, one to the right, Enter opens it; the back key
    // comes back from a focused control; the press action does what a tap does.
    function test_keyboardAndPressAction() {
        chooseLanguage("eng");
        const menu = show("menu");
        const grid = findChild(menu, "menuGrid");
        const passed = [];
        for (let i = 0; i < 5 && !grid.activeFocus; ++i) {
            keyClick(Qt.Key_Tab);
            passed.push(focusedName() + ":" + test.Window.activeFocusItem);
        }
        // The grid hands the focus on to its current tile.
        verify(grid.activeFocus, "Tab passed " + passed.join(", "));
        compare(grid.currentIndex, 0);
        keyClick(Qt.Key_Right);
        compare(grid.currentIndex, 1);
        const second = grid.model.get(1).id;
        keyClick(Qt.Key_Return);
        settle();
        verify(root.navigator.current !== "menu", "the tile " + second + " opened");
        keyClick(Qt.Key_Tab);
        verify(focusedName() !== "");
        keyClick(Qt.Key_Escape);
        settle();
        compare(root.navigator.current, "menu");

        const categories = raiseFrom("menu", "listSelected", { id: "Negozi" }, "shopsCategories");
        loadedList(categories);
        verify(testAccessibility.press(findChild(categories, "searchButton")));
        settle();
        compare(root.navigator.current, "searchShops");
    }
}
