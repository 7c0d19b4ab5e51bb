import QtQuick
import QtTest
import Vendolo

// Links into the app on the real screens: a route link draws its route as the picker's choice
// would, a store link fills the item detail, and back retraces the taps the link stands for.
TestCase {
    id: test
    name: "Links"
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
        root = createTemporaryObject(rootComponent, test);
        verify(root);
        if (Router.activeScreen === "language")
            Router.raise("language", "languageSelected", "eng");
        SessionManager.language = "eng";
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

    function test_routeLink_data() {
        return [
            { tag: "same floor", link: "vendolo://route?from=T111&to=T12", mode: "0", origin: "T111" },
            { tag: "across floors", link: "vendolo://route?from=P1&to=T12", mode: "2", origin: "P1" },
        ];
    }
    function test_routeLink(data) {
        verify(Router.openLink(data.link));
        settle();
        compare(nav().current, "pathfinder");
        const rules = screen("pathfinder").controller;
        compare(rules.destinationPlace, "T12");
        compare(rules.originPlace, data.origin);
        compare(rules.mode, data.mode);
        if (data.mode === "2")
            tryVerify(() => findChild(screen("pathfinder"), "goButton").visible, 5000);
        else
            tryCompare(rules, "result", "solved", 5000);
        Router.backButton();
        settle();
        compare(nav().current, "itemDetail");
        Router.backButton();
        settle();
        compare(nav().current, "floor0");
    }

    function test_storeLink() {
        verify(Router.openLink("vendolo://store/T 12"));
        settle();
        compare(nav().current, "itemDetail");
        tryVerify(() => findChild(screen("itemDetail"), "nameTxt").text !== "", 5000);
        compare(findChild(screen("itemDetail"), "floorTxt").text, "Ground Floor");
    }
}
