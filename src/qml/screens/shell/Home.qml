pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The landing screen: a carousel of the highlighted news pictures, each opening its news item.
// It always opens on its first page. The pages are those of the first news load, until the
// server's own news come (when the session first reports online after a start from a local copy);
// later loads leave them alone.
ScreenBase {
    id: home

    // The page shown when the screen is shown; nothing changes it.
    readonly property int currentIndex: 0
    property bool requested: false
    property bool loaded: false
    // Whether the pages are the server's news: nothing newer can come.
    property bool fresh: false

    function load() {
        requested = true;
        news.request();
    }

    onShowing: {
        if (!requested || news.unavailable)
            load();
        carousel.positionViewAtIndex(currentIndex, ListView.Beginning);
        carousel.currentIndex = currentIndex;
    }
    onLeaving: gc()

    // News that come before the window has drawn its first frame (the local copy, on a start
    // offline) are laid out once it is drawn: the frame does not wait for the pages.
    property bool newsWaiting: false

    function takeNews() {
        if (!Stage.firstFrameDrawn) {
            newsWaiting = true;
            return;
        }
        newsWaiting = false;
        if (!requested || fresh)
            return;
        const fromServer = DataManager.fromServer("news");
        if (loaded && !fromServer)
            return;
        loaded = true;
        fresh = fromServer;
        carousel.model = Shell.slideshowItems(DataManager.news);
        carousel.positionViewAtIndex(currentIndex, ListView.Beginning);
    }

    ContentFeed {
        id: news
        kind: "news"
        onLoaded: home.takeNews()
    }

    Connections {
        target: Stage
        enabled: home.newsWaiting
        function onFirstFrameDrawnChanged() {
            home.takeNews();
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
        // One stop of the Tab order: the arrows turn the pages, Enter opens the page shown.
        activeFocusOnTab: true
        Keys.onReturnPressed: carousel.open()
        Keys.onEnterPressed: carousel.open()
        Keys.onSpacePressed: carousel.open()
        Accessible.role: Accessible.List
        function open() {
            const page = carousel.currentItem as HomeRenderer;
            if (page)
                home.raise("newsSelected", page.modelData);
        }
        delegate: HomeRenderer {
            id: pageRenderer
            width: Stage.width - 42
            height: carousel.height - 20
            y: 10
            focusShown: pageRenderer.ListView.isCurrentItem && carousel.activeFocus
            onChosen: (item) => home.raise("newsSelected", item)
        }
    }

    FeedStatus {
        id: status
        objectName: "feedStatus"
        anchors.fill: parent
        busy: news.busy
        unavailable: news.unavailable
        onRetryRequested: home.load()
    }
}
