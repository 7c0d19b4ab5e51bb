pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The saved bay: its code (letter upper-cased, then number) on the zone's colour, the block
// and level lines inside a ring, and the button that starts a new choice. Main hands it the record
// (and keeps it in the store) each time it is shown.
ParkingScreen {
    id: screen

    // The record as Main hands it: color, number, park, level, letter and its bay code.
    property var record: ({})
    readonly property parkingPanel panel: ParkingLayout.panel(Qt.size(Stage.width, Stage.height),
                                                              contentTop, Stage.small)
    readonly property alias parkTxt: code
    readonly property alias blockTxt: block
    readonly property alias levelTxt: level
    readonly property alias ring: ring
    readonly property alias newParkingButton: newParking
    // The block and level lines share one size: the theme's, smaller where the longer line would
    // leave the ring.
    readonly property int linesPixelSize: {
        const widest = Math.max(blockWidth.advanceWidth, levelWidth.advanceWidth, 1);
        const byWidth = block.textStyle.pixelSize * screen.panel.textWidth / widest;
        const byHeight = block.textStyle.pixelSize * (screen.panel.ringDiameter / 2) / Math.max(blockWidth.height, 1);
        return Math.max(8, Math.floor(Math.min(block.textStyle.pixelSize, byWidth, byHeight)));
    }

    styleClass: "Parking"
    actionText: qsTr("Parking saved ")

    function update(parkData: var) {
        record = parkData || {};
    }

    Rectangle {
        objectName: "box"
        x: screen.panel.box.x
        y: screen.panel.box.y
        width: screen.panel.box.width
        height: screen.panel.box.height
        color: "#ffffff"
    }

    Rectangle {
        id: colorBox
        objectName: "colorBox"
        x: screen.panel.colorBox.x
        y: screen.panel.colorBox.y
        width: screen.panel.colorBox.width
        height: screen.panel.colorBox.height
        color: ParkingLayout.recordColor(screen.record.color)

        ThemedText {
            id: code
            objectName: "parkTxt"
            anchors.fill: parent
            anchors.margins: 6
            text: screen.record.code || ""
            textStyle: screen.themeStyle.text("parkTxt")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            maximumLineCount: 1
            elide: Text.ElideRight
            color: ParkingLayout.codeColor(screen.record.color)
        }
    }

    ParkingRing {
        id: ring
        objectName: "ring"
        x: screen.panel.ring.x
        y: screen.panel.ring.y
        width: screen.panel.ring.width
        height: screen.panel.ring.height
        diameter: screen.panel.ringDiameter
        lineWidth: 3
    }

    TextMetrics {
        id: blockWidth
        font.family: block.textStyle.fontFamily
        font.pixelSize: block.textStyle.pixelSize
        font.bold: true
        text: block.text
    }
    TextMetrics {
        id: levelWidth
        font.family: level.textStyle.fontFamily
        font.pixelSize: level.textStyle.pixelSize
        font.bold: true
        text: level.text
    }

    ThemedText {
        id: block
        objectName: "blockTxt"
        x: screen.panel.textX
        // Level with the bay code; the level line follows right under it.
        y: colorBox.y + code.y + Math.max(0, (code.height - code.contentHeight) / 2)
        width: screen.panel.textWidth
        text: qsTr("Park: ") + (screen.record.park || "")
        textStyle: screen.themeStyle.text("blockTxt")
        elide: Text.ElideRight
        font.pixelSize: screen.linesPixelSize
        color: "#2b2b2b"
    }

    ThemedText {
        id: level
        objectName: "levelTxt"
        x: block.x
        y: block.y + block.height
        width: block.width
        text: qsTr("Level: ") + (screen.record.level || "")
        textStyle: screen.themeStyle.text("levelTxt")
        elide: Text.ElideRight
        font.pixelSize: screen.linesPixelSize
        color: "#2b2b2b"
    }

    PlainButton {
        id: newParking
        objectName: "newParkingButton"
        x: screen.panel.button.x
        y: screen.panel.button.y
        width: screen.panel.button.width
        height: screen.panel.button.height
        text: qsTr("New Parking")
        onClicked: screen.raise("reset", null)
    }
}
