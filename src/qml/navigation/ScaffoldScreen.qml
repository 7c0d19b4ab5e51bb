import QtQuick

// Stands in for a screen whose view is not written yet: it shows the screen's id and takes the
// operations Main hands screens.
ScreenBase {
    id: scaffold

    // What Main last handed the screen.
    property var lastPayload

    function update(payload, kind) {
        lastPayload = payload;
    }
    function reset() {
        lastPayload = undefined;
    }
    function setCurrentIndex(index) {
        lastPayload = index;
    }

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
