import QtQuick
import Vendolo

// One row of the news list: the date at the left, a thin vertical line, and the title word-wrapped
// in the size class's column. The row is as tall as its title plus 20.
Item {
    id: row

    // Model roles of the row.
    required property string date
    required property string title
    required property int index
    property bool selected: false
    readonly property classStyle themeStyle: MallTheme.style("NewsListRenderer", Stage.scale)
    // The row the keyboard is on, in a list that has the focus.
    property bool focusShown: false

    signal tapped()

    objectName: "newsRow"
    Accessible.role: Accessible.ListItem
    Accessible.name: SpokenText.plain(row.date === "" ? row.title : row.date + ", " + row.title)
    Accessible.selectable: true
    Accessible.selected: row.selected
    Accessible.onPressAction: row.tapped()
    // The height of the list the row is in and its number of rows, which large stages share out.
    property real listHeight: 0
    property int rowCount: 0
    height: NewsRules.rowHeight(titleText.height, Stage.sizeClass, listHeight, rowCount)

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
        id: dateText
        objectName: "dateTxt"
        x: NewsRules.dateX()
        // Never over the line: a long date shrinks to the room it has.
        width: separator.x - x - 4
        anchors.verticalCenter: parent.verticalCenter
        textStyle: row.themeStyle.text("label")
        textFormat: Text.PlainText
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        text: row.date
        color: "#7e1325"
    }
    Rectangle {
        id: separator
        objectName: "separator"
        x: NewsRules.separatorX(Stage.sizeClass)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(1, row.themeStyle.separatorWidth)
        height: titleText.height
        color: "#b9b1a6"
    }
    ThemedText {
        id: titleText
        objectName: "contentTxt"
        x: NewsRules.titleLeft(Stage.sizeClass)
        width: NewsRules.titleWidth(Stage.sizeClass, row.width)
        anchors.verticalCenter: parent.verticalCenter
        textStyle: row.themeStyle.text("contentTxt")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: row.title
        // A name or title from the server is laid out in a few lines at most, whatever its length.
        maximumLineCount: 3
        elide: Text.ElideRight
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
