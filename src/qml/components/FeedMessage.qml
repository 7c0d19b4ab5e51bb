pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// FeedStatus's message of a feed that could not be had and the button that asks again, over the
// whole area of the status; the message stands in the middle of the part below contentTop.
Item {
    id: area

    // The top of the screen's free area (below its own sub-header, search field or button).
    property real contentTop: 0
    readonly property alias message: message
    readonly property alias retryButton: retry
    readonly property classStyle themeStyle: MallTheme.style("FeedStatus", Stage.scale)

    signal retryRequested()

    Rectangle {
        id: panel
        objectName: "feedMessage"
        readonly property real inset: Stage.small ? 16 : 28
        width: Math.min(area.width - 40, Stage.small ? 280 : Stage.large ? 640 : 480)
        height: column.height + 2 * inset
        x: (area.width - width) / 2
        y: Math.max(area.contentTop + 10, area.contentTop + (area.height - area.contentTop - height) / 2)
        color: "#f3f3f1"
        border.color: "#d9d4cc"
        border.width: 1
        radius: 6

        Column {
            id: column
            x: panel.inset
            y: panel.inset
            width: panel.width - 2 * panel.inset
            spacing: Stage.small ? 14 : 24

            ThemedText {
                id: message
                objectName: "feedMessageTxt"
                width: column.width
                text: qsTr("Content not available")
                textStyle: area.themeStyle.text("messageTxt")
                color: "#2b2b2b"
                wrapMode: Text.Wrap
            }

            RetryButton {
                id: retry
                objectName: "retryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Retry")
                width: Math.min(column.width, Math.max(implicitWidth, column.width * 0.6))
                height: Stage.small ? 60 : Stage.large ? 100 : 80
                onClicked: area.retryRequested()
            }
        }
    }
}
