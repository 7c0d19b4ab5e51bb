import QtQuick
import Vendolo

// The focus ring as it is drawn: a blue ring with a white line inside it, seen on light and dark
// controls alike.
Rectangle {
    id: shape

    color: "transparent"
    border.color: "#1976d2"
    border.width: Math.max(2, Math.round(3 * Stage.scale))
    radius: 4

    Rectangle {
        anchors.fill: parent
        anchors.margins: shape.border.width
        color: "transparent"
        border.color: "#ffffff"
        border.width: Math.max(1, Math.round(Stage.scale))
        radius: 2
    }
}
