pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The saved bay: its code (letter upper-cased, then number) in white on the zone's colour, the block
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
            color: "#ffffff"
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

    ThemedText {
        id: block
        objectName: "blockTxt"
        x: screen.panel.textX
        // Level with the bay code; the level line follows right under it.
        y: colorBox.y + code.y + Math.max(0, (code.height - code.contentHeight) / 2)
        width: screen.panel.textWidth
        height: Math.min(implicitHeight, screen.panel.ringDiameter / 2)
        text: qsTr("Park: ") + (screen.record.park || "")
        textStyle: screen.themeStyle.text("blockTxt")
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        color: "#2b2b2b"
    }

    ThemedText {
        id: level
        objectName: "levelTxt"
        x: block.x
        y: block.y + block.height
        width: block.width
        height: block.height
        text: qsTr("Level: ") + (screen.record.level || "")
        textStyle: screen.themeStyle.text("levelTxt")
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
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
