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
    // The message and its button exist once a load has ended with nothing to show (null before).
    readonly property Item message: (panel.item as FeedMessage)?.message ?? null
    readonly property Item retryButton: (panel.item as FeedMessage)?.retryButton ?? null

    signal retryRequested()

    Spinner {
        id: spinner
        objectName: "spinner"
        look: status.spinnerLook
        // Placed on the stage, which begins above the screen, and kept in the free area.
        y: ComponentGeometry.feedSpinnerY(Stage.height, Stage.headerHeight, status.contentTop, raise)
        visible: status.busy && !status.unavailable
    }

    // The message is read and made the first time a load ends with nothing to show, then kept.
    Loader {
        id: panel
        anchors.fill: parent
        active: false
        source: "FeedMessage.qml"
        visible: status.unavailable
    }
    onUnavailableChanged: if (unavailable) panel.active = true
    Component.onCompleted: if (unavailable) panel.active = true

    Binding {
        target: panel.item
        property: "contentTop"
        value: status.contentTop
        when: panel.status === Loader.Ready
    }
    Connections {
        target: panel.item
        ignoreUnknownSignals: true
        function onRetryRequested() {
            status.retryRequested();
        }
    }
}
