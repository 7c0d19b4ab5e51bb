import QtQuick
import QtTest
import Vendolo

// Kiosk use through the app's root: a tapped link shown as a QR code and opened nowhere, and the
// way back to the start after a while without input, clearing what was typed and any message.
TestCase {
    id: test
    name: "Kiosk"
    width: 360
    height: 640
    visible: true
    when: windowShown

    property var root: null

    Component {
        id: rootComponent
        Main {
            width: test.width
            height: test.height
        }
    }

    function init() {
        openedLinks.setKiosk(true);
        openedLinks.clear();
        root = createTemporaryObject(rootComponent, test);
        verify(root);
        if (Router.activeScreen === "language")
            Router.raise("language", "languageSelected", "eng");
        settle();
    }
    function cleanup() {
        openedLinks.setKiosk(false);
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

    function test_tappedLinkShownAsCode() {
        Router.showScreen("shopDetail");
        settle();
        const detail = screen("shopDetail");
        detail.update({ name: "Shop", phone: "02 555", website: "www.shop.example", placeholder: "T1" });
        // The code view is made the first time a link is shown.
        verify(!findChild(root, "linkCodeView"));
        for (const c of [{ part: "urlTxt", link: "http://www.shop.example" }, { part: "phoneTxt", link: "tel:02555" }]) {
            mouseClick(findChild(detail, c.part + "Tap"));
            const view = findChild(root, "linkCodeView");
            verify(view.visible, c.part);
            compare(view.link, c.link);
            verify(findChild(view, "linkCode").valid);
            compare(findChild(view, "linkCodeText").text, c.link);
            // The card takes taps without closing; its button closes it.
            mouseClick(findChild(view, "linkCodeCard"), 4, 4);
            verify(view.visible);
            mouseClick(findChild(view, "linkCodeClose"));
            verify(!view.visible);
        }
        compare(openedLinks.links, []);
    }

    function test_idleGoesHomeClearingInput() {
        Router.showScreen("searchShops");
        settle();
        const field = findChild(screen("searchShops"), "searchField");
        field.text = "sarto";
        Router.languageChange("ita");
        Router.openLink("vendolo://store/X99");
        const notice = findChild(root, "linkNotice");
        verify(notice.visible);
        compare(findChild(notice, "noticeText").text, "Il centro non ha un luogo con il codice di questo link.");
        LinkOpener.open("https://shop.example/");
        const view = findChild(root, "linkCodeView");
        verify(view.visible);

        Router.idleReset();
        settle();
        compare(nav().current, "home");
        compare(SessionManager.language, "eng");
        compare(field.text, "");
        verify(!notice.visible);
        verify(!view.visible);
        verify(Router.buttonsVisible);
    }
}
