pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The app's button. The theme styles it by its class name alone (styleClass): a class gets only its
// own entry, never that of the class it is built on. The entry gives the stock look, the skin (the
// same texture when pressed), a fixed size, the label's font and an icon right of the label.
Item {
    id: button

    property string styleClass: "Button"
    property string text
    readonly property classStyle themeStyle: MallTheme.style(styleClass, Stage.scale)
    readonly property bool stockLook: themeStyle.stock === "button"
    readonly property bool pressed: tap.pressed
    readonly property alias label: labelText
    readonly property alias skin: skinImage
    readonly property alias icon: iconImage
    // How far the label (and its icon) sits below the button's centre.
    property real labelOffset: 0
    // Space around the label of a stock button.
    readonly property real padding: 12 * Stage.scale
    // What screen readers say of it: the label, or what it does where it shows none.
    property string accessibleName: text

    signal clicked()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    implicitWidth: themeStyle.width > 0 ? themeStyle.width
                 : skinImage.texture !== "" ? skinImage.implicitWidth
                 : content.implicitWidth + (stockLook ? 2 * padding : 0)
    implicitHeight: themeStyle.height > 0 ? themeStyle.height
                  : skinImage.texture !== "" ? skinImage.implicitHeight
                  : Math.max(content.implicitHeight + (stockLook ? 2 * padding : 0), stockLook ? 60 * Stage.scale : 0)

    Rectangle {
        anchors.fill: parent
        visible: button.stockLook
        radius: 6 * Stage.scale
        color: button.pressed ? "#5a5a66" : "#3b3b44"
        border.color: "#23232a"
        border.width: Math.max(1, Stage.scale)
    }

    TextureImage {
        id: skinImage
        anchors.fill: parent
        texture: button.themeStyle.skin
        visible: texture !== ""
    }

    Row {
        id: content
        anchors.centerIn: parent
        anchors.verticalCenterOffset: button.labelOffset
        spacing: iconImage.visible ? 10 * Stage.scale : 0

        ThemedText {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            visible: text !== ""
            textStyle: button.themeStyle.text("label")
            horizontalAlignment: textStyle.defined ? textStyle.horizontalAlignment : Text.AlignHCenter
        }
        TextureImage {
            id: iconImage
            anchors.verticalCenter: parent.verticalCenter
            texture: button.themeStyle.icon
            visible: texture !== ""
        }
    }

    FocusRing {
        shown: button.activeFocus
    }

    TapHandler {
        id: tap
        // A press takes the point for this button alone (nothing under it also reacts), and the
        // button fires only when released over it.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: button.clicked()
    }
}
