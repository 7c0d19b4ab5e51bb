import QtQuick
import QtTest
import Vendolo

// The home carousel over the packaged news of fixtures/qml/tst_home (offline: the monitor has not
// reported yet, so the pictures come from the packaged copies).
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
}
