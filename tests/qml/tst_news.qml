import QtQuick
import QtTest
import Vendolo

// The news list and page, driven through Main with real taps, on the documents of
// tests/fixtures/news served by the dev content server; and what the news list and the gallery
// grid show when their feed has nothing to show.
TestCase {
    id: test
    name: "News"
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

    function initTestCase() {
        origin = testContent.serve("news");
        verify(origin !== "");
        testContent.catchLinks();
    }

    function init() {
        testContent.setOnline(true);
        root = createTemporaryObject(rootComponent, test);
        verify(root);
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
    function openNews() {
        Router.showScreen("menu");
        Router.raise("menu", "listSelected", { id: "News" });
        settle();
        const s = screen("news");
        tryCompare(s, "busy", false, 10000);
        return s;
    }
    function row(list, index) {
        list.positionViewAtIndex(index, ListView.Contain);
        const item = list.itemAtIndex(index);
        verify(item, "row " + index);
        return item;
    }
    function tapRow(list, index) {
        mouseClick(row(list, index));
        settle();
    }
    function back() {
        keyClick(Qt.Key_Escape);
        settle();
    }
    function pageText(part) {
        return findChild(screen("newsDetail"), part);
    }

    // Rows in feed order, dates as written, plain titles in the small class's column; a long
    // title makes a taller row.
    function test_rows() {
        const s = openNews();
        compare(nav().current, "news");
        compare(findChild(s, "subHeader").title, "NEWS");
        compare(s.rows.count, 4);
        const first = row(s.list, 0);
        const title = findChild(first, "contentTxt");
        compare(findChild(first, "dateTxt").text, "01-12-2026");
        compare(title.x, 80);
        compare(title.width, 360 - 150);
        compare(first.height, title.height + 20);
        const separator = findChild(first, "separator");
        compare(separator.x, 70);
        compare(separator.height, title.height);
        const tall = row(s.list, 1);
        verify(tall.height > first.height + 20, "a long title wraps");
        compare(tall.height, findChild(tall, "contentTxt").height + 20);
        // Markup in a title is shown as it is written.
        const marked = findChild(row(s.list, 3), "contentTxt");
        compare(marked.textFormat, Text.PlainText);
        compare(marked.text, "<b>Titolo</b> & simboli");
        // Rows follow each other without gaps.
        compare(row(s.list, 1).y, first.y + first.height);
    }

    // list → page → back, the same row opens again, and the next item starts at the top.
    function test_listDetailBack() {
        const s = openNews();
        tapRow(s.list, 1);
        compare(nav().current, "newsDetail");
        compare(pageText("dateTxt").text, "02-12-2026");
        const flick = screen("newsDetail").flick;
        verify(flick.contentHeight > flick.height, "the long item scrolls");
        flick.contentY = flick.contentHeight - flick.height;
        back();
        compare(nav().current, "news");
        compare(s.list.selectedIndex, -1);
        tapRow(s.list, 1);
        compare(nav().current, "newsDetail");
        back();
        tapRow(s.list, 0);
        compare(pageText("dateTxt").text, "01-12-2026");
        compare(flick.contentY, 0);
        // The picture at the column's width, keeping its proportions (120 × 60).
        const picture = screen("newsDetail").picture;
        tryCompare(picture, "status", Image.Ready, 5000);
        compare(picture.source.toString(), origin + "/media/news/wide.png");
        compare(picture.width, 320);
        compare(picture.height, 160);
    }

    // A tapped link leaves through the link opener, and only a web page, call or mail does.
    function test_linksThroughOpener() {
        const s = openNews();
        tapRow(s.list, 0);
        const content = pageText("contentTxt");
        // Find the links drawn on the page by looking, and tap each.
        const links = [];
        const taps = [];
        for (let y = 2; y < content.height; y += 4)
            for (let x = 2; x < content.width; x += 4) {
                const link = content.linkAt(x, y);
                if (link !== "" && links.indexOf(link) < 0) {
                    links.push(link);
                    taps.push(Qt.point(x, y));
                }
            }
        compare(links.sort(), ["https://www.vendolo.example/natale", "javascript:alert(1)"]);
        const before = testContent.openedLinks().length;
        for (const at of taps)
            mouseClick(content, at.x, at.y);
        compare(testContent.openedLinks().slice(before), ["https://www.vendolo.example/natale"]);
        compare(nav().current, "newsDetail");
    }

    // After a language change the next showing empties the list, shows the spinner and loads the
    // news of the new language; the title stays "NEWS". Any arrival refreshes the rows.
    function test_reloadAfterLanguageChange() {
        const s = openNews();
        compare(s.rows.itemAt(0).text("title"), "Breve");
        SessionManager.language = "eng";
        Router.showScreen("menu");
        Router.raise("menu", "listSelected", { id: "News" });
        compare(s.rows.count, 0);
        verify(s.busy);
        verify(findChild(s, "spinner").visible);
        tryCompare(s, "busy", false, 10000);
        compare(s.rows.count, 2);
        compare(s.rows.itemAt(0).text("title"), "English first");
        compare(findChild(s, "subHeader").title, "NEWS");
        verify(!findChild(s, "spinner").visible);

        // Another screen asks for the news in Italian: the list follows.
        SessionManager.language = "ita";
        DataManager.getNews();
        tryCompare(s.rows, "count", 4, 10000);
        compare(s.rows.itemAt(0).text("title"), "Breve");
    }

    // With no copy of the document anywhere and the server failing, the screen stops its spinner
    // and offers a retry, which shows the content once the server answers again.
    function test_nothingToShowThenRetry_data() {
        return [
            { tag: "news", screen: "news", menu: "News", document: "news.xml", stored: "news.xml", rows: 2 },
            { tag: "gallery", screen: "photogallery", menu: "Photogallery", document: "gallery.xml",
              stored: "gallery.xml", rows: 22 },
        ];
    }
    function test_nothingToShowThenRetry(row) {
        SessionManager.language = "eng";
        const packaged = testContent.packagedDir() + "/local/xml/eng/" + row.document;
        const kept = testContent.readFile(packaged);
        verify(testContent.removeFile(packaged));
        verify(testContent.removeFile(storageDir + "/local/xml/eng/" + row.stored));
        verify(testContent.setFault("/app_mobile/xml/eng/" + row.document, "500"));
        Router.showScreen("menu");
        Router.raise("menu", "listSelected", { id: row.menu });
        settle();
        const s = screen(row.screen);
        const status = findChild(s, "feedStatus");
        tryCompare(status, "unavailable", true, 10000);
        verify(!s.busy);
        verify(!findChild(s, "spinner").visible);
        compare(s.rows.count, 0);
        verify(status.retryButton.visible);

        testContent.clearFaults();
        // The gallery's seventh thumbnail is on the server nowhere: its load fails, as it should.
        if (row.screen === "photogallery")
            ignoreWarning(new RegExp("missing\\.png"));
        mouseClick(status.retryButton);
        tryCompare(s.rows, "count", row.rows, 10000);
        verify(!status.unavailable);
        verify(!findChild(s, "spinner").visible);
        if (row.screen === "photogallery") {
            s.grid.positionViewAtIndex(6, GridView.Contain);
            tryVerify(() => s.grid.itemAtIndex(6) !== null, 5000);
            tryCompare(findChild(s.grid.itemAtIndex(6), "thumbPicture"), "status", Image.Error, 5000);
        }
        verify(testContent.writeFile(packaged, kept));
    }

    // Offline the page shows the stored or packaged copy of the picture, and no picture when
    // there is none; the texts are still shown.
    function test_offlinePictures() {
        const s = openNews();
        testContent.setOnline(false);
        tapRow(s.list, 0);
        const picture = screen("newsDetail").picture;
        tryCompare(picture, "status", Image.Ready, 5000);
        compare(picture.source.toString(), "file://" + testContent.packagedDir() + "/local/media/news/wide.png");
        back();
        tapRow(s.list, 3);
        compare(picture.source.toString(), "");
        compare(picture.height, 0);
        verify(!picture.visible);
        compare(pageText("contentTxt").text, "Foto mancante.");
    }
}
