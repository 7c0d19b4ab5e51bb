import QtQuick

// The loading spinner.
Rectangle {
    id: spin
    property bool running: true
    width: 100
    height: 100
    radius: 50
    color: "transparent"
    border.color: "#7e1325"
    border.width: 8
    visible: running
    RotationAnimation on rotation {
        running: spin.running
        from: 0
        to: 360
        loops: Animation.Infinite
        duration: 1000
    }
}
