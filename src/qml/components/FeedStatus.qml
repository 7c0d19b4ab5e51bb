pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// What a screen shows of a feed it waits for: the standard spinner while a load runs and, once a
// load has ended with nothing to show, a short message and a button that asks again (the screen
// handles retryRequested by calling the feed's get operation again and setting busy).
//
// Lay it over the whole screen (the area below the header). The spinner keeps its place on the
// stage unless that is above contentTop (a short stage), and then stands just below it; the
// message stands in the middle of the part below contentTop, where the list would be.
Item {
    id: status

    property bool busy: false
    property bool unavailable: false
    // The top of the screen's free area (below its own sub-header, search field or button).
    property real contentTop: 0
    // The spinner's look: "standard" or "dark".
    property string spinnerLook: "standard"

    readonly property alias spinner: spinner
    readonly property alias message: message
    readonly property alias retryButton: retry
    readonly property classStyle themeStyle: MallTheme.style("FeedStatus", Stage.scale)

    signal retryRequested()

    Spinner {
        id: spinner
        objectName: "spinner"
        look: status.spinnerLook
        // Placed on the stage, which begins above the screen, and kept in the free area.
        y: ComponentGeometry.feedSpinnerY(Stage.height, Stage.headerHeight, status.contentTop, raise)
        visible: status.busy && !status.unavailable
    }

    Rectangle {
        id: panel
        objectName: "feedMessage"
        visible: status.unavailable
        readonly property real inset: Stage.small ? 16 : 28
        width: Math.min(status.width - 40, Stage.small ? 280 : Stage.large ? 640 : 480)
        height: column.height + 2 * inset
        x: (status.width - width) / 2
        y: Math.max(status.contentTop + 10, status.contentTop + (status.height - status.contentTop - height) / 2)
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
                textStyle: status.themeStyle.text("messageTxt")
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
                onClicked: status.retryRequested()
            }
        }
    }
}
