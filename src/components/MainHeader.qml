pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The top header: the mall's logo at the left, the language toggle at the right (only the button
// that offers the other language is shown), and the slot where Main puts the back and menu buttons,
// which lie over the toggle.
Rectangle {
    id: header

    // Where Main places the back and menu buttons.
    property alias buttonSlot: slot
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

    color: "#ffffff"

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#e3dcd6"
    }

    Image {
        id: logo
        objectName: "logo"
        source: "qrc:/qt/qml/Vendolo/graphics/icons/logo.svg"
        readonly property real own: Math.max(1, sourceSize.height)
        height: Shell.logoHeight(Stage.width, own)
        width: height * sourceSize.width / own
        x: Stage.small ? 10 : 20
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Repeater {
        model: [{ name: "engButton", skin: "change", offers: "eng" }, { name: "itaButton", skin: "cambia", offers: "ita" }]
        delegate: Image {
            id: toggleButton
            required property var modelData
            readonly property rect place: Shell.toggleRect(Stage.width, logo.height)
            objectName: modelData.name
            source: "qrc:/qt/qml/Vendolo/graphics/icons/" + modelData.skin + ".svg"
            x: place.x
            y: place.y
            width: place.width
            height: place.height
            // Drawn at twice its shown height, its proportions kept, so the skin stays crisp.
            sourceSize.height: height * 2
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            // "change" offers English while the language is Italian, "cambia" the reverse.
            visible: (header.language === "ita") === (modelData.offers === "eng")
            TapHandler {
                onTapped: header.toggle(toggleButton.modelData.offers)
            }
        }
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: childrenRect.width
    }
}
