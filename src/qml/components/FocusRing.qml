import QtQuick

// The mark of the control that has the keyboard's focus (FocusRingShape), just inside the control's
// edge. Only the keyboard (Tab, the arrows) moves the focus to a control, so a tap never shows it.
// Most controls are never focused: the ring is made the first time it is shown, then kept.
Loader {
    id: ring

    property bool shown: false

    anchors.fill: parent
    z: 100
    visible: shown
    active: shown || item !== null
    // Resolved here: a bare name would be taken from the file that uses the ring.
    source: Qt.resolvedUrl("FocusRingShape.qml")
}
