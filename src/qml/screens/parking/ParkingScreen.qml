pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The band the four parking screens share, top to bottom: the sub-header, the line under it, a
// thin separator and the grey action bar with the step's prompt. What follows it (a tile list or
// the bay panel) starts at contentTop.
ScreenBase {
    id: screen

    // The theme class whose descTxt and actionTxt styles the texts take.
    required property string styleClass
    required property string actionText

    readonly property classStyle themeStyle: MallTheme.style(styleClass, Stage.scale)
    readonly property real contentTop: bar.y + bar.height + 20
    readonly property alias subHeader: header
    readonly property alias descTxt: desc
    readonly property alias actionTxt: action

    Rectangle {
        anchors.fill: parent
        color: "#f4f1ec"
    }

    SubHeader {
        id: header
        objectName: "subHeader"
        width: screen.width
        height: ComponentGeometry.subHeaderHeight(Stage.sizeClass, Stage.scale)
        title: qsTr("Parking").toUpperCase()
        subTitle: ""
        iconTexture: Icons.texture("parking_small")
    }

    ThemedText {
        id: desc
        objectName: "descTxt"
        x: 20
        y: header.height
        width: screen.width - 40
        topPadding: Stage.small ? 6 : 14
        bottomPadding: Stage.small ? 6 : 14
        text: qsTr("Remember your parking at Vendolo!")
        textStyle: screen.themeStyle.text("descTxt")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "#7e1325"
    }

    Rectangle {
        id: separator
        x: 20
        y: desc.y + desc.height
        width: screen.width - 40
        height: Math.max(1, Stage.scale)
        color: "#b8b1a6"
    }

    Rectangle {
        id: bar
        objectName: "actionBar"
        x: 20
        y: separator.y + separator.height + (Stage.small ? 6 : 10)
        width: separator.width
        height: ParkingLayout.actionBarHeight(Stage.small)
        color: "#d9d4cc"

        ThemedText {
            id: action
            objectName: "actionTxt"
            anchors.fill: parent
            anchors.margins: 4
            text: screen.actionText
            textStyle: screen.themeStyle.text("actionTxt")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            color: "#2b2b2b"
        }
    }
}
