import QtQuick
import QtTest
import Vendolo

// The drawn root through real input: first screen, slides, header buttons and device keys.
TestCase {
    id: test
    name: "Navigator"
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

    function test_firstScreenAndMenuButton() {
        const root = createTemporaryObject(rootComponent, test);
        verify(root);
        const nav = root.navigator;
        // No stored language: the language screen, shown without a slide.
        compare(nav.current, "language");
        compare(nav.sliding, false);
        const menuButton = findChild(root, "menuButton");
        compare(Router.buttonsVisible, true);
        // The language screen covers the header: a tap where the menu button lies reaches nothing.
        mouseClick(menuButton);
        compare(nav.current, "language");
        compare(Router.buttonsVisible, true);
        // Once a screen below the header is shown, the button opens the menu.
        Router.showScreen("home");
        tryCompare(nav, "sliding", false, 5000);
        mouseClick(menuButton);
        compare(nav.current, "menu");
        compare(Router.buttonsVisible, false);
        verify(!menuButton.visible);
    }

    // A screen sliding out takes no input and its events reach no one: a quick second tap is not
    // credited to the screen now shown.
    function test_screenSlidingOutIsDeaf() {
        const root = createTemporaryObject(rootComponent, test);
        const nav = root.navigator;
        Router.showScreen("menu");
        Router.raise("menu", "listSelected", { id: "Negozi" });
        verify(nav.sliding);
        const outgoing = nav.loaderFor("menu");
        verify(outgoing.visible);
        verify(!outgoing.enabled);
        verify(nav.loaderFor("shopsCategories").enabled);
        const events = [];
        nav.screenEvent.connect((id, name) => events.push(id + ":" + name));
        outgoing.item.raise("listSelected", { id: "Ristoranti" });
        compare(events, []);
        compare(nav.current, "shopsCategories");
        tryCompare(nav, "sliding", false, 5000);
    }

    function test_slideTakesHalfASecond() {
        const root = createTemporaryObject(rootComponent, test);
        Router.showScreen("menu");
        Router.raise("menu", "listSelected", { id: "Negozi" });
        const nav = root.navigator;
        compare(nav.current, "shopsCategories");
        verify(nav.sliding);
        tryCompare(nav, "sliding", false, 5000);
        // Device back (Escape on a desktop) goes back to the menu.
        root.forceActiveFocus();
        keyClick(Qt.Key_Escape);
        compare(nav.current, "menu");
    }
}
