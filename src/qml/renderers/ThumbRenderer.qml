import QtQuick
import Vendolo

// One tile of the gallery grid: the thumbnail fitted into the tile, decoded at the tile's size.
// A thumbnail that cannot be shown leaves the tile empty but for a mark that it is missing.
Item {
    id: tile

    // Model roles of the tile.
    required property string thumb
    required property int index
    property size tileSize
    property bool selected: false
    // The number of photos in the grid, for the name a screen reader says.
    property int count: 0
    // The tile the keyboard is on, in a grid that has the focus.
    property bool focusShown: false
    // The source is chosen as the tile is made, by the connectivity of that moment.
    readonly property string pictureSource: thumb === "" ? "" : ImageRule.gallerySource(thumb)
    // Nothing to show: no address, no copy for it, or a load that failed.
    readonly property bool missing: pictureSource === "" || picture.failed

    signal tapped()

    objectName: "thumb"
    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("Photo %1 of %2").arg(tile.index + 1).arg(tile.count)
    Accessible.selectable: true
    Accessible.selected: tile.selected
    Accessible.onPressAction: tile.tapped()
    width: tileSize.width
    height: tileSize.height

    Rectangle {
        anchors.fill: parent
        color: "#e4ddd2"
    }
    ContentPicture {
        id: picture
        objectName: "thumbPicture"
        anchors.fill: parent
        original: tile.pictureSource
        // Released while the grid is not shown; back from the picture cache when it is.
        shown: tile.visible
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "missingMark"
        anchors.fill: parent
        anchors.margins: 4
        visible: tile.missing
        text: qsTr("No photo")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        font.family: MallTheme.fontFamily("FuturaCondensed")
        font.bold: true
        font.pixelSize: Stage.small ? 14 : 22
        color: "#8a8378"
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "#7e1325"
        border.width: 3
        visible: tile.selected || tap.pressed
    }
    FocusRing {
        shown: tile.focusShown
    }
    TapHandler {
        id: tap
        onTapped: tile.tapped()
    }
}
