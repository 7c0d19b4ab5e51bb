import QtQuick
import Vendolo

// One row of a directory list: its label, plain or as simple HTML, and the drill-down arrow, in the
// theme's list row look.
Item {
    id: row

    // Model roles of the row.
    required property string label
    required property int index
    property bool richText: false
    property bool arrow: true
    property bool selected: false
    // The row the keyboard is on, in a list that has the focus.
    property bool focusShown: false
    readonly property classStyle themeStyle: MallTheme.style("ListRow", Stage.scale)

    signal tapped()

    Accessible.role: Accessible.ListItem
    Accessible.name: SpokenText.plain(row.label)
    Accessible.selectable: true
    Accessible.selected: row.selected
    Accessible.onPressAction: row.tapped()

    implicitHeight: Math.max(Stage.small ? 48 : 80, labelText.implicitHeight + 20)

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
        id: labelText
        objectName: "rowLabel"
        anchors.left: parent.left
        anchors.leftMargin: Stage.small ? 10 : 16
        anchors.right: arrowText.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        textStyle: row.themeStyle.text("label")
        text: row.richText ? ServerHtml.styled(row.label) : row.label
        textFormat: row.richText ? Text.StyledText : Text.PlainText
        wrapMode: Text.Wrap
        // A name or title from the server is laid out in a few lines at most, whatever its length.
        maximumLineCount: 3
        elide: Text.ElideRight
        color: "#2b2b2b"
    }
    Text {
        id: arrowText
        anchors.right: parent.right
        anchors.rightMargin: Stage.small ? 8 : 14
        anchors.verticalCenter: parent.verticalCenter
        visible: row.arrow
        width: row.arrow ? implicitWidth : 0
        text: "\u203A"
        color: "#8a8378"
        font.pixelSize: labelText.font.pixelSize * 1.4
        font.bold: true
    }
    FocusRing {
        shown: row.focusShown
    }
    TapHandler {
        id: tap
        onTapped: row.tapped()
    }
}
