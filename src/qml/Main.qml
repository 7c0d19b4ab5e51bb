pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The drawn root: header with the back and menu buttons, and the navigator directly below it.
// Every decision is Router's (Main in C++); this file only lays out and forwards input.
Item {
    id: root

    readonly property alias navigator: navigator

    focus: true

    onWidthChanged: Stage.resize(width, height)
    onHeightChanged: Stage.resize(width, height)

    Keys.onPressed: (event) => {
        const code = Router.deviceKeyCode(event.key);
        if (code !== 0 && Router.deviceKey(code)) {
            event.accepted = true;
            return;
        }
        // The arrows a control leaves unused move the focus as Tab and Shift+Tab do, in reading order;
        // left and right stay with a text field, whose cursor they move.
        const from = root.Window.activeFocusItem ?? root;
        const horizontal = event.key === Qt.Key_Left || event.key === Qt.Key_Right;
        const forward = event.key === Qt.Key_Down || event.key === Qt.Key_Right;
        const backward = event.key === Qt.Key_Up || event.key === Qt.Key_Left;
        if ((forward || backward) && event.modifiers === Qt.NoModifier && !(horizontal && from instanceof TextInput)) {
            const next = from.nextItemInFocusChain(forward);
            if (next && next !== from) {
                next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
                event.accepted = true;
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#ebe6e2"
    }

    MainHeader {
        id: header
        width: root.width
        height: Stage.headerHeight
        z: Router.headerInFront ? 2 : 0
        // Not drawn while the first start's language screen lies over it, which covers it whole:
        // its skins are decoded once another screen is shown.
        visible: Router.headerInFront || navigator.current !== "language" || navigator.sliding
        toggleEnabled: !Router.buttonsVisible
        // The first start's language screen lies over the header: the keyboard skips it too.
        toggleFocusable: Router.headerInFront
        onLanguageChange: Router.languageChange(header.language)

        // The buttons lie over the language toggle and hide it completely.
        Rectangle {
            parent: header.buttonSlot
            x: buttons.x
            width: buttons.width
            height: header.height - 1
            color: header.color
            visible: buttons.visible
            z: -1
        }
        Row {
            id: buttons
            parent: header.buttonSlot
            height: header.height
            visible: Router.buttonsVisible

            MenuButton {
                id: menuButton
                objectName: "menuButton"
                activeFocusOnTab: Router.headerInFront
                readonly property size place: Shell.headerButtonSize(Stage.width, skin.textureSize.width,
                                                                     skin.textureSize.height)
                width: place.width
                height: place.height
                onClicked: Router.menuButton()
            }
            BackButton {
                id: backButton
                objectName: "backButton"
                activeFocusOnTab: Router.headerInFront
                readonly property size place: Shell.headerButtonSize(Stage.width, skin.textureSize.width,
                                                                     skin.textureSize.height)
                width: place.width
                height: place.height
                onClicked: Router.backButton()
            }
        }
    }

    ScreenNavigator {
        id: navigator
        objectName: "navigator"
        y: header.height
        z: 1
        width: root.width
        height: root.height - header.height
        onScreenEvent: (screenId, name, payload) => Router.raise(screenId, name, payload)
    }

    // The kiosk's code view and the link notice are made the first time they are needed.
    LazyView {
        id: linkCode
        viewName: "linkCodeView"
        source: "LinkCodeView.qml"
        z: 4
    }

    Connections {
        target: LinkOpener
        function onShownAsCode(link: string) {
            linkCode.show(link);
        }
    }

    LazyView {
        id: linkNotice
        viewName: "linkNotice"
        source: "Notice.qml"
        z: 3
    }

    Connections {
        target: SessionManager
        function onLanguageChanged() {
            header.update();
        }
    }

    Connections {
        target: Router
        function onShowRequested(id: string, direction: int, operation: string, args: var) {
            navigator.show(id, direction, operation, args);
        }
        function onCallRequested(id: string, operation: string, args: var) {
            navigator.call(id, operation, args);
        }
        function onLinkRefused(message: string) {
            linkNotice.show(message);
        }
        function onSaveFailed(message: string) {
            linkNotice.show(message);
        }
        function onInputCleared() {
            linkNotice.hide();
            linkCode.hide();
            navigator.clearInput();
        }
    }

    Component.onCompleted: {
        Stage.resize(width, height);
        Router.start();
    }
}
