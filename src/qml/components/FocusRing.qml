import QtQuick
import Vendolo

// The mark of the control that has the keyboard's focus: a blue ring with a white line inside it,
// seen on light and dark controls alike, just inside the control's edge. Only the keyboard (Tab,
// the arrows) moves the focus to a control, so a tap never shows it.
Rectangle {
    id: ring

    property bool shown: false

    anchors.fill: parent
    visible: shown
    color: "transparent"
    border.color: "#1976d2"
    border.width: Math.max(2, Math.round(3 * Stage.scale))
    radius: 4
    z: 100

    Rectangle {
        anchors.fill: parent
        anchors.margins: ring.border.width
        color: "transparent"
        border.color: "#ffffff"
        border.width: Math.max(1, Math.round(Stage.scale))
        radius: 2
    }
}
