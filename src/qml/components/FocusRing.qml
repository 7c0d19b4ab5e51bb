import QtQuick
import Vendolo

// The mark of the control that has the keyboard's focus: a ring just inside its edge. Only the
// keyboard (Tab, the arrows) moves the focus to a control, so a tap never shows it.
Rectangle {
    property bool shown: false

    anchors.fill: parent
    visible: shown
    color: "transparent"
    border.color: "#1565c0"
    border.width: Math.max(2, Math.round(3 * Stage.scale))
    radius: 4
    z: 100
}
