import QtQuick

// Stands in for a screen whose view is not written yet: it shows the screen's id.
ScreenBase {
    id: scaffold

    Rectangle {
        anchors.fill: parent
        color: "#f4f1ec"
    }
    Text {
        anchors.centerIn: parent
        text: scaffold.screenId
        color: "#6b6b6b"
        font.pixelSize: 22
        font.bold: true
    }
}
