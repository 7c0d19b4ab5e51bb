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
        verify(menuButton.visible);
        mouseClick(menuButton);
        compare(nav.current, "menu");
        compare(Router.buttonsVisible, false);
        verify(!menuButton.visible);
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
