import QtQuick

// The back and menu buttons of the header.
Item {
    id: button

    // "back" or "menu"
    property string kind: "back"
    signal clicked()

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        color: tap.pressed ? "#3a3a42" : "transparent"
    }
    Text {
        anchors.centerIn: parent
        text: button.kind === "back" ? "\u2039" : "\u2261"
        color: "#ffffff"
        font.pixelSize: Math.min(button.width, button.height) * 0.5
        font.bold: true
    }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
}
