import QtQuick
import QtTest
import Vendolo

// The home carousel over the packaged news of fixtures/qml/tst_home (offline: the monitor has not
// reported yet, so the pictures come from the packaged copies), then the server's news that replace
// them at the first report of a connection.
TestCase {
    id: test
    name: "Home"
    width: 360
    height: 640
    visible: true
    when: windowShown

    Component {
        id: rootComponent
        Main {}
    }

    function test_carouselBeforeTheFirstReport() {
        SessionManager.setLanguage("ita");
        verify(!SessionManager.hasConnection);
        const root = createTemporaryObject(rootComponent, test, { width: 360, height: 640 });
        compare(root.navigator.current, "home");
        const carousel = findChild(root, "carousel");
        tryCompare(carousel, "count", 4);
        const titles = [];
        for (let i = 0; i < carousel.count; ++i)
            titles.push(carousel.model[i].text("title"));
        compare(titles, ["Portrait", "Landscape", "No picture", "Picture not stored"]);
        compare(carousel.currentIndex, 0);

        // Portrait: the frame's height, centred across. The frame is 360 - 42 wide.
        const frameW = 360 - 42;
        const frameH = carousel.height - 20;
        let page = carousel.itemAtIndex(0);
        let picture = findChild(page, "homePicture");
        // A page with a picture makes no title: a hidden one would be laid out for nothing.
        compare(findChild(page, "homeTitle"), null);
        tryCompare(picture, "visible", true, 2000);
        compare(picture.height, frameH);
        compare(picture.width, frameH * 40 / 100);
        compare(picture.x, (frameW - picture.width) / 2);

        // Landscape: the frame's width, centred vertically.
        carousel.currentIndex = 1;
        page = carousel.itemAtIndex(1);
        picture = findChild(page, "homePicture");
        tryCompare(picture, "visible", true, 2000);
        compare(picture.width, frameW);
        compare(picture.y, (frameH - frameW / 2) / 2);

        // A page without a picture is an empty frame with its title, no spinner left running.
        carousel.currentIndex = 2;
        page = carousel.itemAtIndex(2);
        verify(!findChild(page, "homePicture").visible);
        const title = findChild(page, "homeTitle");
        verify(title.visible);
        compare(title.fontInfo.family, MallTheme.fontFamily("FuturaCondensedBold"));
        // Centred in the frame, 20 in from each side.
        const at = title.mapToItem(page, 0, 0);
        compare(title.width, frameW - 40);
        compare(at.x, 20);
        compare(at.y, (page.height - title.height) / 2);

        // Offline, a picture with no copy to show is no picture: the title, and no spinner.
        carousel.currentIndex = 3;
        tryVerify(() => carousel.itemAtIndex(3) !== null, 2000);
        page = carousel.itemAtIndex(3);
        verify(findChild(page, "homeTitle").visible);
        compare(findChild(page, "homeTitle").text, "Picture not stored");
        verify(!findChild(page, "spinner").visible);

        // Choosing a page opens its news item.
        carousel.positionViewAtIndex(0, ListView.Beginning);
        carousel.currentIndex = 0;
        tryCompare(root.navigator, "sliding", false, 5000);
        mouseClick(carousel.itemAtIndex(0));
        compare(root.navigator.current, "newsDetail");
    }

    // The first frame shows the spinner where a page's picture goes: the picture is asked for once
    // the window has drawn that frame, so that decoding it does not hold the frame up.
    function test_picturesAreAskedForOnceAFrameIsDrawn() {
        SessionManager.setLanguage("ita");
        const root = createTemporaryObject(rootComponent, test, { width: 360, height: 640 });
        const carousel = findChild(root, "carousel");
        tryCompare(carousel, "count", 4);
        const page = carousel.itemAtIndex(0);
        const picture = findChild(page, "homePicture");
        tryCompare(picture, "status", Image.Ready, 2000);
        const source = picture.source.toString();
        verify(source !== "");

        Stage.awaitFirstFrame(test.Window.window);
        verify(!Stage.firstFrameDrawn);
        compare(picture.source.toString(), "");
        tryCompare(Stage, "firstFrameDrawn", true, 2000);
        compare(picture.source.toString(), source);
        tryCompare(picture, "status", Image.Ready, 2000);
    }

    Component {
        id: hiddenWindow
        Window {
            width: 10
            height: 10
            visible: false
        }
    }

    // News that come before the window's first frame are laid out once it is drawn: here the
    // window waited for is hidden until the local news have loaded.
    function test_newsBeforeTheFirstFrameWaitForIt() {
        SessionManager.setLanguage("ita");
        const window = createTemporaryObject(hiddenWindow, test);
        Stage.awaitFirstFrame(window);
        const root = createTemporaryObject(rootComponent, test, { width: 360, height: 640 });
        const carousel = findChild(root, "carousel");
        const status = findChild(root, "feedStatus");
        tryCompare(status, "busy", false, 2000);
        verify(!Stage.firstFrameDrawn);
        compare(carousel.count, 0);
        window.visible = true;
        tryCompare(Stage, "firstFrameDrawn", true, 2000);
        tryCompare(carousel, "count", 4);
        compare(carousel.model[0].text("title"), "Portrait");
    }

    function titles(carousel) {
        const out = [];
        for (let i = 0; i < carousel.count; ++i)
            out.push(carousel.model[i].text("title"));
        return out;
    }

    // Runs after the offline test (name order), on a session that has never reported a connection.
    // Started offline, the carousel shows the local news; at the first report the server's news
    // replace them, once; they are stored, and a new start offline shows them again.
    function test_serverNewsAtTheFirstReport() {
        verify(!SessionManager.hasConnection);
        // The same packaged news; the server has its own.
        verify(testContent.serve("qml/tst_home") !== "");
        verify(testContent.writeFile(testContent.packagedDir() + "/app_mobile/xml/ita/news.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><data>"
            + "<item slideshow=\"true\"><title>Server one</title><image></image></item>"
            + "<item><title>Server hidden</title><image></image></item>"
            + "<item slideshow=\"true\"><title>Server two</title><image></image></item></data>"));
        SessionManager.setLanguage("ita");
        let root = createTemporaryObject(rootComponent, test, { width: 360, height: 640 });
        let carousel = findChild(root, "carousel");
        tryCompare(carousel, "count", 4);
        compare(titles(carousel), ["Portrait", "Landscape", "No picture", "Picture not stored"]);

        testContent.setOnline(true);
        tryCompare(carousel, "count", 2, 5000);
        compare(titles(carousel), ["Server one", "Server two"]);
        compare(carousel.currentIndex, 0);
        verify(testContent.readFile(storageDir + "/local/xml/ita/news.xml").indexOf("Server two") > 0);
        compare(testContent.requestCount("/app_mobile/xml/ita/news.xml"), 1);

        testContent.setOnline(false);
        root.destroy();
        root = createTemporaryObject(rootComponent, test, { width: 360, height: 640 });
        carousel = findChild(root, "carousel");
        tryCompare(carousel, "count", 2, 5000);
        compare(titles(carousel), ["Server one", "Server two"]);
        verify(!findChild(root, "feedStatus").unavailable);
    }

    // No news anywhere: the message, then the server's news once it answers and retry is pressed.
    function test_unavailableNewsThenRetry() {
        verify(testContent.serve("qml/tst_home") !== "");
        for (const path of [testContent.packagedDir() + "/local/xml/ita/news.xml", storageDir + "/local/xml/ita/news.xml"])
            verify(testContent.removeFile(path));
        verify(testContent.writeFile(testContent.packagedDir() + "/app_mobile/xml/ita/news.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><data>"
            + "<item slideshow=\"true\"><title>Back again</title><image></image></item></data>"));
        verify(testContent.setFault("/app_mobile/xml/ita/news.xml", "drop"));
        testContent.setOnline(true);
        SessionManager.setLanguage("ita");
        const root = createTemporaryObject(rootComponent, test, { width: 360, height: 640 });
        const status = findChild(root, "feedStatus");
        tryCompare(status, "unavailable", true, 5000);
        verify(!status.spinner.visible);
        compare(findChild(root, "carousel").count, 0);

        testContent.clearFaults();
        mouseClick(status.retryButton);
        tryCompare(findChild(root, "carousel"), "count", 1, 5000);
        compare(findChild(root, "carousel").model[0].text("title"), "Back again");
        verify(!status.unavailable);
    }
}
