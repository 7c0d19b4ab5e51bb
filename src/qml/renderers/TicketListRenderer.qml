pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// One row of the receipt list: the day it was saved at the left, and its description right of a
// thin separator, wrapped; the row is as high as the description and 20 more.
Item {
    id: row

    required property var modelData
    required property int index
    property bool selected: false
    readonly property classStyle themeStyle: MallTheme.style("TicketListRenderer", Stage.scale)
    // Where the description starts and how wide it wraps: fixed by the screen's width.
    readonly property real descX: Stage.small ? 80 : 150
    readonly property real descWidth: Stage.width - (Stage.small ? 150 : 200)

    // The row the keyboard is on, in a list that has the focus.
    property bool focusShown: false

    signal tapped()

    Accessible.role: Accessible.ListItem
    Accessible.name: label.text + ", " + contentText.text
    Accessible.selectable: true
    Accessible.selected: row.selected
    Accessible.onPressAction: row.tapped()

    height: contentText.height + 20

    Rectangle {
        anchors.fill: parent
        color: row.selected || tap.pressed ? "#e4ddd2" : "#ffffff"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#d6d0c6"
    }
    ThemedText {
        id: label
        objectName: "dateTxt"
        x: Stage.small ? 6 : 14
        width: separator.x - x - 6
        anchors.verticalCenter: parent.verticalCenter
        textStyle: row.themeStyle.text("label")
        text: row.modelData.date !== undefined ? String(row.modelData.date) : ""
        color: "#5c5448"
        // The day never runs into the separator: on a narrow row it is drawn smaller.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
    Rectangle {
        id: separator
        objectName: "separator"
        x: row.descX - 10
        width: row.themeStyle.separatorWidth
        height: contentText.height
        anchors.verticalCenter: parent.verticalCenter
        color: "#7e1325"
    }
    ThemedText {
        id: contentText
        objectName: "contentTxt"
        x: row.descX
        width: row.descWidth
        anchors.verticalCenter: parent.verticalCenter
        textStyle: row.themeStyle.text("contentTxt")
        text: row.modelData.desc !== undefined ? String(row.modelData.desc) : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "#2b2b2b"
    }
    FocusRing {
        shown: row.focusShown
    }
    TapHandler {
        id: tap
        onTapped: row.tapped()
    }
}
