import QtQuick
import QtTest
import Vendolo

// The text pages (info, directions, contacts) and the loyalty-card page, driven through Main on the
// documents of tests/fixtures/info (and the empty ones of tests/fixtures/info-empty) served by the
// dev content server and packaged at once.
TestCase {
    id: test
    name: "Info"
    width: 360
    height: 640
    visible: true
    when: windowShown

    property var root: null
    // Set by a test that changed the served or packaged documents, to serve them afresh.
    property bool changedContent: false

    readonly property string italianLabel: "Rimani sempre aggiornato, seguici su Facebook"
    readonly property string englishLabel: "Stay updated, follow us on Facebook"

    Component {
        id: rootComponent
        Main {
            width: test.width
            height: test.height
        }
    }

    function initTestCase() {
        verify(testContent.serve("info") !== "");
    }

    function init() {
        testContent.setOnline(true);
        testContent.clearFaults();
        openedLinks.clear();
        root = createTemporaryObject(rootComponent, test);
        verify(root);
        SessionManager.language = "ita";
    }

    function cleanup() {
        if (changedContent) {
            changedContent = false;
            verify(testContent.serve("info") !== "");
        }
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
        settle();
        Router.raise("menu", "listSelected", { id: item });
        settle();
    }
    function shown(item, id) {
        fromMenu(item);
        const s = screen(id);
        verify(s, id);
        tryCompare(s, "loading", false, 10000);
        tryCompare(s.flick, "visible", true, 10000);
        return s;
    }
    // The text blocks of a page's column, in order.
    function blocks(s) {
        const entries = findChild(s, "entries");
        const list = [];
        for (let i = 0; i < entries.children.length; ++i)
            if (entries.children[i].objectName === "textBlock")
                list.push(entries.children[i]);
        return list;
    }
    // How many of the window's pixels inside the item, where the column shows it, are of that colour.
    function pixelsOf(item, colour) {
        const image = grabImage(root);
        const s = screen(nav().current);
        const view = s.flick.mapToItem(root, 0, 0, s.flick.width, s.flick.height);
        const r = item.mapToItem(root, 0, 0, item.width, item.height);
        const c = Qt.color(colour);
        let count = 0;
        for (let y = Math.max(r.y, view.y); y < Math.min(r.y + r.height, view.y + view.height); y += 2) {
            for (let x = Math.max(r.x, view.x); x < Math.min(r.x + r.width, view.x + view.width); x += 2) {
                const p = image.pixel(Math.round(x), Math.round(y));
                if (Math.abs(p.r - c.r) < 0.02 && Math.abs(p.g - c.g) < 0.02 && Math.abs(p.b - c.b) < 0.02)
                    ++count;
            }
        }
        return count;
    }

    function test_pages_data() {
        return [
            { tag: "info", item: "Info", id: "info", title: "INFORMAZIONI", icon: "info_small", social: true,
              map: false, count: 15, text: "Negozi: dal lunedì alla domenica, caffè e città.", online: true },
            { tag: "info offline", item: "Info", id: "info", title: "INFORMAZIONI", icon: "info_small",
              social: true, map: false, count: 15, text: "Negozi: dal lunedì alla domenica, caffè e città.",
              online: false },
            { tag: "directions", item: "Directions", id: "directions", title: "COME ARRIVARE",
              icon: "directions_small", social: false, map: true, count: 14,
              text: "A sud della città, «Vendolo» è a 300 metri.", online: true },
            { tag: "contacts", item: "Contacts", id: "contacts", title: "CONTATTI", icon: "contacts_small",
              social: true, map: true, count: 14, text: "Scrivete a <a href=\"mailto:info@vendolo.example\">"
              + "info@vendolo.example</a>", online: true },
        ];
    }
    // Each page's header, button, column and picture as its row of the page table says, its texts
    // with their accents, in their colours and sizes.
    function test_pages(data) {
        testContent.setOnline(data.online);
        const s = shown(data.item, data.id);
        const header = findChild(s, "subHeader");
        compare(header.title, data.title);
        compare(header.height, 80);
        compare(header.iconTexture, Icons.texture(data.icon));
        const button = findChild(s, "socialButton");
        compare(button.visible, data.social);
        if (data.social) {
            compare(button.text, italianLabel);
            compare(button.height, 60);
            compare(button.width, test.width);
            compare(button.icon.width, 50);
            compare(button.icon.height, 50);
        }
        // Stage 640 high: less the top header 60, the sub-header 80, 30 and the button.
        compare(s.flick.y, data.social ? 140 : 90);
        compare(s.flick.height, data.social ? 410 : 470);
        compare(s.flick.width, test.width - 20);

        const list = blocks(s);
        compare(list.length, data.count);
        compare(list[1].text, data.text);
        for (const b of list) {
            compare(b.width, test.width - 40);
            compare(b.textFormat, Text.StyledText);
            compare(b.wrapMode, Text.Wrap);
            compare(b.font.family, MallTheme.fontFamily("FuturaCondensed"));
            verify(b.font.bold);
            verify(b.font.kerning);
            compare(b.font.letterSpacing, 0);
            verify(b.text.indexOf("<img") < 0);
        }
        verify(Qt.colorEqual(list[0].color, "#7e1325"));
        verify(Qt.colorEqual(list[1].color, "#000000"));

        const picture = findChild(s, "mapPicture");
        compare(picture.visible, data.map);
        if (data.map) {
            compare(picture.width, test.width - 40);
            compare(picture.height, (test.width - 40) * 609 / 745);
            // Last in the column.
            verify(picture.y > list[list.length - 1].y);
        }
    }

    // A block's size is its own times the page's text scale, and it is drawn in its own colour.
    function test_sizesAndColours() {
        const s = shown("Info", "info");
        const list = blocks(s);
        for (const scale of [1.5, 1, 2]) {
            s.textScale = scale;
            compare(list[0].font.pixelSize, Math.round(40 * scale));
            compare(list[1].font.pixelSize, Math.round(28 * scale));
        }
        waitForRendering(root);
        verify(pixelsOf(list[0], "#7e1325") > 20, "heading colour");
        verify(pixelsOf(list[1], "#000000") > 20, "body colour");
        compare(pixelsOf(list[1], "#7e1325"), 0);
    }

    // The button, the picture and a link inside a text open the configured links through the one
    // opener; the picture last in the column once it is scrolled to the end.
    function test_links() {
        let s = shown("Contacts", "contacts");
        mouseClick(findChild(s, "socialButton"));
        compare(openedLinks.links, [InfoRules.socialPageUrl()]);

        s.flick.contentY = s.flick.contentHeight - s.flick.height;
        waitForRendering(root);
        const picture = findChild(s, "mapPicture");
        mouseClick(picture);
        compare(openedLinks.links, [InfoRules.socialPageUrl(), InfoRules.mapServiceUrl()]);

        s.flick.contentY = 0;
        const block = blocks(s)[1];
        let at = null;
        for (let y = 2; y < block.height && !at; y += 4)
            for (let x = 2; x < block.width && !at; x += 4)
                if (block.linkAt(x, y) !== "")
                    at = Qt.point(x, y);
        verify(at, "a point on the link");
        mouseClick(block, at.x, at.y);
        compare(openedLinks.links[2], "mailto:info@vendolo.example");

        s = shown("Info", "info");
        mouseClick(findChild(s, "socialButton"));
        compare(openedLinks.links[3], InfoRules.socialPageUrl());
    }

    function test_place_data() {
        return [
            { tag: "info", item: "Info", id: "info", kept: false },
            { tag: "directions", item: "Directions", id: "directions", kept: true },
            { tag: "contacts", item: "Contacts", id: "contacts", kept: true },
        ];
    }
    // Info starts at the top on every showing; the other two keep their place, without a new load.
    function test_place(data) {
        const path = "/app_mobile/xml/ita/" + { info: "info", directions: "come_raggiungerci",
                                                contacts: "contatti" }[data.id] + ".xml";
        const s = shown(data.item, data.id);
        const requests = testContent.requestCount(path);
        verify(s.flick.contentHeight > s.flick.height + 200);
        s.flick.contentY = 200;
        fromMenu(data.item);
        compare(nav().current, data.id);
        compare(s.flick.contentY, data.kept ? 200 : 0);
        compare(s.loading, false);
        compare(testContent.requestCount(path), requests);
    }

    // After a change of language the column stays hidden until the texts of the new language are
    // in; header and button are already in the new language. A page that keeps its place starts
    // the texts of the new language at the top.
    function test_languageChange() {
        const contacts = shown("Contacts", "contacts");
        contacts.flick.contentY = 200;
        const s = shown("Info", "info");
        const button = findChild(s, "socialButton");
        const path = "/app_mobile/xml/eng/info.xml";
        testContent.setFault(path, "delay:3000");
        SessionManager.language = "eng";
        compare(button.text, englishLabel);
        fromMenu("Info");
        compare(s.flick.visible, false);
        verify(s.loading);
        verify(findChild(s, "spinner").visible);
        compare(findChild(s, "subHeader").title, "INFO");
        tryCompare(s.flick, "visible", true, 10000);
        compare(blocks(s)[0].text, "OPENING HOURS");
        compare(blocks(s)[1].text, "Stores: Monday to Sunday, cafés too.");
        verify(!findChild(s, "spinner").visible);

        shown("Contacts", "contacts");
        compare(contacts.flick.contentY, 0);
        compare(blocks(contacts)[0].text, "CONTACTS");

        SessionManager.language = "ita";
        compare(button.text, italianLabel);
    }

    function test_empty_data() {
        return [
            { tag: "info", item: "Info", id: "info", map: false },
            { tag: "directions", item: "Directions", id: "directions", map: true },
            { tag: "contacts", item: "Contacts", id: "contacts", map: true },
        ];
    }
    // An empty document: no text blocks, and on two pages the picture alone.
    function test_empty(data) {
        changedContent = true;
        verify(testContent.serve("info-empty") !== "");
        const s = shown(data.item, data.id);
        compare(blocks(s).length, 0);
        const picture = findChild(s, "mapPicture");
        compare(picture.visible, data.map);
        compare(s.flick.contentHeight, data.map ? picture.height + 40 : 40);
    }

    // No copy of the texts anywhere and the server failing: no spinner, the message and its retry
    // instead of the column; once the server answers again, the retry shows the texts.
    function test_unavailableThenRetry() {
        changedContent = true;
        const document = "/local/xml/ita/info.xml";
        verify(testContent.removeFile(testContent.packagedDir() + document));
        verify(testContent.removeFile(storageDir + document));
        verify(testContent.setFault("/app_mobile/xml/ita/info.xml", "500"));
        fromMenu("Info");
        const s = screen("info");
        const status = findChild(s, "feedStatus");
        tryCompare(status, "unavailable", true, 10000);
        verify(!s.loading);
        verify(!status.spinner.visible);
        verify(!s.flick.visible);
        verify(status.message.visible && status.retryButton.visible);

        testContent.clearFaults();
        mouseClick(status.retryButton);
        tryCompare(s.flick, "visible", true, 10000);
        verify(!status.unavailable);
        compare(blocks(s)[0].text, "ORARI DI APERTURA");
    }

    function test_card() {
        Router.showScreen("card");
        settle();
        const s = screen("card");
        const header = findChild(s, "subHeader");
        compare(header.title, "VENDOLO CARD");
        compare(header.height, 130);
        compare(header.iconTexture, Icons.texture("card_small"));
        compare(s.list.count, 0);
        compare(s.list.width, test.width - 40);
        compare(s.list.x, 20);
        compare(s.list.y, 130);
        SessionManager.language = "eng";
        compare(header.title, "VENDOLO CARD");
    }
}
