import QtQuick
import QtTest
import Vendolo

// The gift ideas, driven through Main with real taps on the gift lists of tests/fixtures/gifts:
// "Famiglia" (35 and 18), a second, empty "Famiglia", and "Ufficio" (10.5 and 0.25).
TestCase {
    id: test
    name: "Gifts"
    width: 360
    height: 640
    visible: true
    when: windowShown

    property var root: null
    property string giftDocument: ""

    Component {
        id: rootComponent
        Main {
            width: test.width
            height: test.height
        }
    }

    SignalSpy {
        id: loads
        target: DataManager
        signalName: "giftListLoaded"
    }

    function initTestCase() {
        verify(testContent.serve("gifts") !== "");
        giftDocument = testContent.packagedDir() + "/data/giftlist.xml";
    }

    function init() {
        testContent.setOnline(false);
        root = createTemporaryObject(rootComponent, test);
        verify(root);
        SessionManager.language = "ita";
        Router.showScreen("giftHome");
        settle();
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
    function tap(item) {
        verify(item);
        mouseClick(item);
        settle();
    }
    function back() {
        keyClick(Qt.Key_Escape);
        settle();
    }
    function row(list, index) {
        list.positionViewAtIndex(index, ListView.Contain);
        const item = list.itemAtIndex(index);
        verify(item, "row " + index);
        return item;
    }
    function openGiftLists() {
        tap(findChild(screen("giftHome"), "giftListButton"));
        compare(nav().current, "giftList");
        const s = screen("giftList");
        tryCompare(s, "loading", false, 5000);
        return s;
    }
    function text(item, name) {
        return findChild(item, name).text;
    }

    function test_homeTexts_data() {
        return [
            { tag: "ita", language: "ita", title: "IDEE REGALO", headline: "LE MIGLIORI PROPOSTE DEL NATALE!", line: "Crea la tua" },
            { tag: "eng", language: "eng", title: "GIFT IDEAS", headline: "OUR BEST CHRISTMAS PROPOSALS!", line: "Create your" },
        ];
    }
    function test_homeTexts(data) {
        SessionManager.language = data.language;
        const home = screen("giftHome");
        compare(findChild(home, "subHeader").title, data.title);
        compare(text(home, "descTxt"), data.headline);
        const gift = findChild(home, "giftListButton");
        const wish = findChild(home, "wishListButton");
        compare(gift.text, "GIFT LIST");
        compare(wish.text, "WISH LIST");
        compare(gift.l.text, data.line);
        compare(wish.l.text, data.line);
        // Side by side, as far from the sides, the headline above them and below the picture.
        const headline = findChild(home, "descTxt");
        const picture = findChild(home, "giftBackground");
        compare(gift.y, wish.y);
        compare(wish.x + wish.width, Stage.width - gift.x);
        verify(headline.y + headline.height <= gift.y);
        verify(picture.y + picture.height <= headline.y);
    }

    // Home → lists → a row's view → its items → back → back → back to the menu. A row's view
    // button opens its own list whichever row was selected; its delete button only selects.
    function test_listsAndDetail() {
        const lists = openGiftLists();
        const list = lists.list;
        compare(list.count, 3);
        const cases = [
            { name: "FAMIGLIA", count: "2", cost: "53 €" },
            { name: "FAMIGLIA", count: "0", cost: "0 €" },
            { name: "UFFICIO", count: "2", cost: "10.75 €" },
        ];
        for (let i = 0; i < cases.length; ++i) {
            const r = row(list, i);
            compare(text(r, "nameTxt"), cases[i].name);
            compare(text(r, "countTxt"), cases[i].count);
            compare(text(r, "priceTxt"), cases[i].cost);
            compare(text(r, "nameLabel"), "NOME");
            compare(text(r, "countLabel"), "N° PRODOTTI");
            compare(text(r, "priceLabel"), "SPESA ATTUALE");
        }

        tap(findChild(row(list, 2), "deleteBtn"));
        compare(nav().current, "giftList");
        compare(list.currentIndex, 2);
        // The first row's view opens the first list although the third was selected.
        tap(findChild(row(list, 0), "viewBtn"));
        compare(nav().current, "giftListDetail");
        const detail = screen("giftListDetail");
        compare(detail.list.count, 2);
        compare(text(detail, "nameTxt"), "Famiglia");
        compare(text(detail, "nameLabel"), "GIFT LIST:");
        compare(text(detail, "priceLabel"), "SPESA ATTUALE:");
        compare(text(detail, "priceTxt"), "53 €");
        const item = row(detail.list, 0);
        compare(text(item, "nameTxt"), "NONNA");
        compare(text(item, "budgetTxt"), "20 € - 40€ ");
        compare(text(item, "budgetLabel"), "BUDGET");
        const picture = findChild(item, "picture");
        tryCompare(picture, "status", Image.Ready, 5000);
        fuzzyCompare(picture.height, 120 * Stage.scale, 0.5);
        verify(picture.width > 0);
        // The item buttons lead nowhere.
        tap(findChild(item, "viewBtn"));
        tap(findChild(item, "editBtn"));
        tap(findChild(item, "deleteBtn"));
        compare(nav().current, "giftListDetail");

        back();
        compare(nav().current, "giftList");
        compare(list.currentIndex, -1);
        // The second of the two same-named lists is its own, empty list.
        tap(findChild(row(list, 1), "viewBtn"));
        compare(detail.list.count, 0);
        compare(text(detail, "priceTxt"), "0 €");
        back();
        back();
        compare(nav().current, "giftHome");
        back();
        compare(nav().current, "menu");
    }

    function test_wishList() {
        tap(findChild(screen("giftHome"), "wishListButton"));
        compare(nav().current, "wishList");
        const wish = screen("wishList");
        compare(text(wish, "descTxt"), "WISH LIST (TBD)");
        compare(findChild(wish, "subHeader").title, "IDEE REGALO");
        back();
        compare(nav().current, "giftHome");
    }

    // Shown again in the same language the lists stay; after a change of language they are read
    // again and only the captions change.
    function test_languageChange() {
        const lists = openGiftLists();
        loads.clear();
        back();
        openGiftLists();
        compare(loads.count, 0);
        back();
        SessionManager.language = "eng";
        openGiftLists();
        compare(loads.count, 1);
        const r = row(lists.list, 0);
        compare(text(r, "nameLabel"), "NAME");
        compare(text(r, "countLabel"), "N° PRODUCTS");
        compare(text(r, "priceLabel"), "ACTUAL COST");
        compare(text(r, "nameTxt"), "FAMIGLIA");
        compare(findChild(lists, "subHeader").title, "GIFT IDEAS");
        tap(findChild(r, "viewBtn"));
        const detail = screen("giftListDetail");
        compare(text(detail, "priceLabel"), "ACTUAL COST:");
        compare(text(detail, "nameTxt"), "Famiglia");
        compare(text(row(detail.list, 0), "nameLabel"), "NAME");
    }

    // No gift-list document: the message instead of a spinner, and a retry that shows the lists
    // once the document is back.
    function test_unavailableThenRetry() {
        const kept = testContent.readFile(giftDocument);
        verify(kept !== "");
        verify(testContent.removeFile(giftDocument));
        tap(findChild(screen("giftHome"), "giftListButton"));
        const lists = screen("giftList");
        const status = findChild(lists, "feedStatus");
        tryCompare(status, "unavailable", true, 5000);
        verify(!status.spinner.visible);
        verify(status.message.visible);
        compare(status.message.text, "Contenuto non disponibile");
        compare(lists.list.count, 0);

        verify(testContent.writeFile(giftDocument, kept));
        mouseClick(status.retryButton);
        tryCompare(lists.list, "count", 3, 5000);
        verify(!status.unavailable);
        verify(!status.message.visible);
    }
}
