pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// One tile of a parking step: a white square holding an inner square, inset 2 (4 when the tile is
// selected, so the white frame thickens), with an optional label. The three renderers differ by
// their kind and theme class only.
Item {
    id: tile

    required property int kind
    // The theme class whose "label" style the label takes.
    required property string styleClass
    // The element the tile shows: a `colore`, `posto` or `sel` element.
    property var element
    property bool selected: false

    readonly property rect inner: ParkingLayout.innerSquare(width, selected)
    readonly property alias labelText: label

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
    }

    Rectangle {
        objectName: "face"
        x: tile.inner.x
        y: tile.inner.y
        width: tile.inner.width
        height: tile.inner.height
        color: ParkingLayout.faceColor(tile.kind, tile.element)
    }

    ThemedText {
        id: label
        objectName: "label"
        anchors.fill: parent
        anchors.margins: 4
        text: ParkingLayout.label(tile.kind, tile.element)
        visible: text !== ""
        textStyle: MallTheme.style(tile.styleClass, Stage.scale).text("label")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        elide: Text.ElideNone
    }
}
