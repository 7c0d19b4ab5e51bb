import QtQuick
import Vendolo

// The top header: the mall's logo, and at its right end the slot where Main puts the back and
// menu buttons.
Rectangle {
    id: header

    // Where Main places the back and menu buttons.
    property alias buttonSlot: slot

    color: "#1f1f24"

    Text {
        anchors.verticalCenter: parent.verticalCenter
        x: Stage.small ? 12 : 24
        text: "Vendolo"
        color: "#ffffff"
        font.pixelSize: header.height * 0.42
        font.bold: true
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: childrenRect.width
    }
}
