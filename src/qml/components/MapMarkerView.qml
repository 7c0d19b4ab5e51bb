pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// One marker of the route screen inside the plan: its picture and its label box, where the
// controller puts them at zoom 1.
Item {
    id: view

    property mapMarker marker
    property string source

    visible: marker.visible

    Image {
        objectName: "picture"
        x: view.marker.rect.x
        y: view.marker.rect.y
        width: view.marker.rect.width
        height: view.marker.rect.height
        source: view.source
        smooth: true
    }

    Rectangle {
        objectName: "label"
        x: view.marker.labelRect.x
        y: view.marker.labelRect.y
        width: view.marker.labelRect.width
        height: view.marker.labelRect.height
        color: view.marker.color

        Text {
            anchors.centerIn: parent
            text: view.marker.label
            textFormat: Text.PlainText
            color: "#ffffff"
            // The embedded face at 14 pixels, grown with the label.
            font: MallTheme.fontAt("FuturaCondensedBold", view.marker.textSize, 1)
        }
    }
}
