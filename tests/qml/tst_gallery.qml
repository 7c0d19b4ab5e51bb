import QtQuick
import QtTest
import Vendolo

// The photo gallery's grid and pages, driven through Main with real taps and swipes, on the
// gallery of tests/fixtures/news: landscape, portrait, square, landscape, portrait, square, a
// photograph that exists nowhere, and more of the first three.
TestCase {
    id: test
    name: "Gallery"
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
    }

    function init() {
        testContent.setOnline(true);
        testContent.clearFaults();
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
    function openGallery() {
        Router.showScreen("menu");
        Router.raise("menu", "listSelected", { id: "Photogallery" });
        settle();
        const s = screen("photogallery");
        tryCompare(s, "busy", false, 10000);
        // The seventh thumbnail is on the server nowhere: its load fails, as it should.
        const missing = tile(s.grid, 6);
        if (findChild(missing, "thumbPicture").status !== Image.Error) {
            ignoreWarning(new RegExp("missing\\.png"));
            tryCompare(findChild(missing, "thumbPicture"), "status", Image.Error, 5000);
        }
        return s;
    }
    function tile(grid, index) {
        grid.positionViewAtIndex(index, GridView.Contain);
        const item = grid.itemAtIndex(index);
        verify(item, "tile " + index);
        return item;
    }
    function tapTile(grid, index) {
        mouseClick(tile(grid, index));
        settle();
    }
    function back() {
        keyClick(Qt.Key_Escape);
        settle();
    }
    function shownPage(pages) {
        return pages.itemAtIndex(pages.currentIndex);
    }
    // The photograph of the page shown, once it is fitted.
    function shownPhoto(pages) {
        const photo = findChild(shownPage(pages), "photo");
        tryCompare(photo, "visible", true, 5000);
        return photo;
    }
    function swipe(pages, fraction) {
        mouseDrag(pages, pages.width * 0.8, pages.height / 2, -pages.width * fraction, 0);
        tryCompare(pages, "moving", false, 5000);
    }

    // Three tiles a row, centred, a third of the grid less 10 wide and three quarters as high; the
    // grid is scrolled a pixel down a moment after the photos arrive; a missing thumbnail shows so.
    function test_grid() {
        const s = openGallery();
        tryCompare(s.grid, "contentY", s.grid.originY + 1, 2000);
        compare(findChild(s, "subHeader").title, "PHOTOGALLERY");
        compare(s.rows.count, 22);
        const grid = s.grid;
        const w = (360 - 40) / 3 - 10;
        compare(grid.cellWidth, w + 2);
        compare(grid.cellHeight, w * 3 / 4 + 2);
        const first = tile(grid, 0);
        compare(first.width, w);
        compare(first.height, w * 3 / 4);
        // The row of tiles and its two gaps is centred on the screen.
        const left = grid.mapToItem(s, first.x, 0).x;
        compare(left, (360 - 3 * w - 4) / 2);
        compare(grid.y, findChild(s, "subHeader").height + 10);
        compare(grid.height, 640 - 60 - 80 - 20);
        tryCompare(findChild(tile(grid, 0), "thumbPicture"), "status", Image.Ready, 5000);
        verify(!findChild(tile(grid, 0), "missingMark").visible);
        verify(findChild(tile(grid, 6), "missingMark").visible);
        // Decoded at the pixels it is drawn at, rounded up.
        compare(findChild(first, "thumbPicture").sourceSize, Qt.size(Math.ceil(first.width), Math.ceil(first.height)));
    }

    // The fifth thumbnail opens the fifth photograph at once; one swipe shows the sixth; back shows
    // no thumbnail selected; another thumbnail then shows its photograph without sliding.
    function test_thumbnailToPages() {
        const s = openGallery();
        tapTile(s.grid, 4);
        compare(nav().current, "photoDetail");
        const pages = screen("photoDetail").pages;
        compare(pages.currentIndex, 4);
        compare(pages.contentX, 4 * pages.width);
        // A page and its gap fill the list; a portrait photograph takes the frame's height.
        const page = shownPage(pages);
        compare(page.width + 2, pages.width);
        compare(page.height, pages.height - 20);
        let photo = shownPhoto(pages);
        compare(photo.height, page.height);
        compare(photo.x, (page.width - photo.width) / 2);
        verify(!findChild(page, "spinner").visible);
        // Decoded no larger than the frame; pages out of view are not kept.
        compare(photo.sourceSize, Qt.size(page.width, page.height));
        verify(!pages.itemAtIndex(2));
        verify(!pages.itemAtIndex(6));

        swipe(pages, 0.6);
        compare(pages.currentIndex, 5);
        compare(pages.contentX, 5 * pages.width);
        // A square photograph takes the frame's width.
        photo = shownPhoto(pages);
        compare(photo.width, shownPage(pages).width);
        compare(photo.y, (shownPage(pages).height - photo.height) / 2);

        back();
        compare(nav().current, "photogallery");
        compare(s.grid.selectedIndex, -1);
        tapTile(s.grid, 1);
        compare(pages.currentIndex, 1);
        compare(pages.contentX, pages.width);
        verify(!pages.moving);
    }

    // A swipe of any length stops on a whole page.
    function test_swipeStopsOnWholePages() {
        const s = openGallery();
        tapTile(s.grid, 0);
        const pages = screen("photoDetail").pages;
        for (const fraction of [0.2, 0.45, 0.7]) {
            swipe(pages, fraction);
            const offset = pages.contentX;
            compare(offset, pages.currentIndex * pages.width, "after a swipe of " + fraction);
        }
    }

    // The gallery is loaded once, whatever the language does; the grid's selection is cleared.
    function test_loadedOnce() {
        const path = "/app_mobile/xml/ita/gallery.xml";
        const s = openGallery();
        const asked = testContent.requestCount(path) + testContent.requestCount("/app_mobile/xml/eng/gallery.xml");
        SessionManager.language = "eng";
        openGallery();
        compare(testContent.requestCount(path) + testContent.requestCount("/app_mobile/xml/eng/gallery.xml"), asked);
        compare(s.rows.count, 22);
        verify(!findChild(s, "spinner").visible);
    }

    // A server that stops answering while a photograph loads: the page's spinner stops once the
    // transfer times out, and the dark frame says the photograph is missing.
    function test_stalledPhoto() {
        const s = openGallery();
        verify(testContent.setFault("/media/gallery/square.png", "delay:30000"));
        tapTile(s.grid, 2);
        compare(nav().current, "photoDetail");
        const page = shownPage(screen("photoDetail").pages);
        // A page an earlier test showed may have left this photograph in the picture cache: then
        // nothing is loaded, and there is no transfer to stall.
        if (findChild(page, "photo").status === Image.Ready)
            skip("the photograph is held from an earlier page");
        compare(findChild(page, "photo").status, Image.Loading);
        verify(findChild(page, "spinner").visible);
        verify(!findChild(page, "missingMark").visible);
        ignoreWarning(new RegExp("Operation canceled"));
        tryCompare(findChild(page, "missingMark"), "visible", true, 15000);
        verify(!findChild(page, "spinner").visible);
        verify(!findChild(page, "photo").visible);
    }

    // Offline the pages come from the packaged copies only; a photograph with no copy keeps its
    // dark frame and says so, with no spinner left turning.
    function test_offlinePages() {
        const s = openGallery();
        testContent.setOnline(false);
        tapTile(s.grid, 6);
        const pages = screen("photoDetail").pages;
        compare(pages.currentIndex, 6);
        let page = shownPage(pages);
        compare(findChild(page, "photo").source.toString(), "");
        verify(findChild(page, "missingMark").visible);
        verify(!findChild(page, "spinner").visible);
        back();
        tapTile(s.grid, 2);
        page = shownPage(pages);
        compare(findChild(page, "photo").source.toString(),
                "file://" + testContent.packagedDir() + "/local/media/gallery/square.png");
        shownPhoto(pages);
    }
}
