import QtQuick
import Vendolo

// One menu tile: a light background, the icon above the label. A chosen tile looks like the others.
Item {
    id: cell

    // The tile's menu entry, label and icon (the menu's item model).
    required property string entry
    required property string label
    required property string texture
    property real tileWidth: width
    property real tileHeight: height
    property real iconWidth: width / 2
    // The tile the keyboard is on, in a menu that has the focus.
    property bool focusShown: false
    // The blank tile shows nothing and opens nothing: no control to a screen reader.
    readonly property bool blank: label === "" && texture === ""

    signal chosen()

    objectName: "tile_" + entry
    Accessible.role: Accessible.Button
    Accessible.name: cell.label
    Accessible.ignored: cell.blank
    Accessible.onPressAction: cell.chosen()

    Rectangle {
        id: tile
        anchors.centerIn: parent
        width: cell.tileWidth
        height: cell.tileHeight
        radius: 4
        color: tap.pressed ? "#f4ecea" : "#ffffff"

        FocusRing {
            shown: cell.focusShown
        }

        Column {
            anchors.centerIn: parent
            spacing: tile.height * 0.04
            TextureImage {
                id: icon
                anchors.horizontalCenter: parent.horizontalCenter
                visible: cell.texture !== ""
                texture: cell.texture
                // A quarter of the stage width, or less where the tile is shallow.
                readonly property real side: Math.min(cell.iconWidth, tile.height * 0.6)
                width: side
                height: side
                fillMode: Image.PreserveAspectFit
            }
            ThemedText {
                objectName: "tileLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: tile.width - 8
                textStyle: MallTheme.style("MenuRenderer", Stage.scale).text("label")
                horizontalAlignment: Text.AlignHCenter
                text: cell.label
                color: "#3b3431"
                // The theme's size, shrunk only where a long label would not fit its tile.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
            }
        }
    }

    TapHandler {
        id: tap
        onTapped: cell.chosen()
    }
}
