pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The top header: a solid bar with the mall's logo at the left, the language toggle at the right
// (only the button that offers the other language is shown) and the slot where Main puts the back
// and menu buttons, which lie over the toggle.
Rectangle {
    id: header

    // Where Main places the back and menu buttons.
    property alias buttonSlot: slot
    readonly property alias logo: logoImage
    readonly property alias engButton: eng
    readonly property alias itaButton: ita
    // The back and menu buttons lie over the toggle while they are shown; it can be pressed only
    // while they are hidden.
    property bool toggleEnabled: true
    // Whether the keyboard reaches the toggle (not while a screen lies over the header).
    property bool toggleFocusable: true
    readonly property classStyle themeStyle: MallTheme.style("MainHeader", Stage.scale)
    // The language last chosen with the toggle.
    property string language: SessionManager.language

    // Raised after either toggle button is pressed; the listener reads language.
    signal languageChange()

    // Redraws the header for the session language (after the language screen's choice).
    function update() {
        language = SessionManager.language;
    }

    function toggle(to: string) {
        language = to;
        languageChange();
    }

    implicitWidth: Math.max(themeStyle.minWidth, Stage.width)
    implicitHeight: Math.max(themeStyle.minHeight, Stage.headerHeight)
    color: "#ffffff"

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#e3dcd6"
    }

    TextureImage {
        id: logoImage
        objectName: "logo"
        texture: header.themeStyle.texture("logo")
        x: Shell.logoX(Stage.width)
        // Small and large classes fix its height; the medium class shows it at its own. Lower
        // where the back and menu buttons would cover it.
        height: Shell.logoHeight(Stage.width, textureSize.width, textureSize.height, slot.width)
        width: textureSize.height > 0 ? textureSize.width * height / textureSize.height : 0
    }

    // Both toggles stand at one place; the one that offers the other language is shown.
    readonly property rect togglePlace: Shell.toggleRect(Stage.width, logoImage.height)

    ButtonChange {
        id: eng
        objectName: "engButton"
        x: header.togglePlace.x
        y: header.togglePlace.y
        width: header.togglePlace.width
        height: header.togglePlace.height
        skin.fillMode: Image.PreserveAspectFit
        // Covered by the back and menu buttons while it cannot be pressed: its skin is decoded
        // once they go.
        skin.visible: header.toggleEnabled
        visible: header.language === "ita"
        enabled: header.toggleEnabled
        activeFocusOnTab: header.toggleFocusable
        onClicked: header.toggle("eng")
    }
    ButtonCambia {
        id: ita
        objectName: "itaButton"
        x: header.togglePlace.x
        y: header.togglePlace.y
        width: header.togglePlace.width
        height: header.togglePlace.height
        skin.fillMode: Image.PreserveAspectFit
        // Covered by the back and menu buttons while it cannot be pressed: its skin is decoded
        // once they go.
        skin.visible: header.toggleEnabled
        visible: header.language !== "ita"
        enabled: header.toggleEnabled
        activeFocusOnTab: header.toggleFocusable
        onClicked: header.toggle("ita")
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: childrenRect.width
    }
}
