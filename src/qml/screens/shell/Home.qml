pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The landing screen: a carousel of the highlighted news pictures, each opening its news item.
// It always opens on its first page.
ScreenBase {
    id: home

    // The page shown when the screen is shown; nothing changes it.
    readonly property int currentIndex: 0
    property bool requested: false
    // The pages are those of the first news load; later loads leave them alone.
    property bool loaded: false

    onShowing: {
        if (!requested) {
            requested = true;
            DataManager.getNews();
        }
        carousel.positionViewAtIndex(currentIndex, ListView.Beginning);
        carousel.currentIndex = currentIndex;
    }
    onLeaving: gc()

    Connections {
        target: DataManager
        enabled: home.requested && !home.loaded
        function onNewsLoaded() {
            home.loaded = true;
            spinner.visible = false;
            carousel.model = Shell.slideshowItems(DataManager.news);
            carousel.positionViewAtIndex(home.currentIndex, ListView.Beginning);
        }
    }

    ListView {
        id: carousel
        objectName: "carousel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        width: Stage.width - 40
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        spacing: 2
        clip: true
        // A page that leaves the display is collected.
        onMovementEnded: gc()
        delegate: HomeRenderer {
            width: Stage.width - 42
            height: carousel.height - 20
            y: 10
            onChosen: (item) => home.raise("newsSelected", item)
        }
    }

    Spinner {
        id: spinner
        // The screen lies below the header: the stage's centre is half the header's height higher.
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -50 - Stage.headerHeight / 2
    }
}
