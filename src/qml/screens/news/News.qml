pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The news list: one row per item of the news feed, in the feed's order, under the "NEWS" header.
// It loads at its first showing, again at the first showing after a change of language, and at a
// showing or a retry after a load that found nothing; every arrival of the news, whoever asked for
// it, refreshes the rows.
ScreenBase {
    id: screen

    // The language the rows were last asked for in; empty until the first showing.
    property string currentLanguage: ""
    // A load is running; the last one found nothing to show.
    readonly property bool busy: feed.busy
    readonly property bool unavailable: feed.unavailable
    readonly property alias list: list
    readonly property alias rows: rows

    function load() {
        currentLanguage = SessionManager.language;
        rows.clear();
        feed.request();
    }

    onShowing: {
        list.selectedIndex = -1;
        if (currentLanguage !== SessionManager.language || unavailable)
            load();
    }

    ContentFeed {
        id: feed
        kind: "news"
        onLoaded: rows.setItems(DataManager.news)
    }

    ElementListModel {
        id: rows
        objectName: "rows"
        fields: ["date", "title"]
    }

    Rectangle {
        anchors.fill: parent
        color: "#f4f1ec"
    }

    SubHeader {
        id: header
        objectName: "subHeader"
        width: screen.width
        height: ComponentGeometry.subHeaderHeight(Stage.sizeClass, Stage.scale)
        title: qsTr("NEWS")
        subTitle: ""
        iconTexture: Icons.texture("news_small")
    }

    ListView {
        id: list
        objectName: "list"

        // The row last chosen; -1 when none.
        property int selectedIndex: -1

        x: (screen.width - width) / 2
        y: header.height
        width: ComponentGeometry.readableWidth(Stage.width, Stage.height, Stage.scale)
        height: screen.height - y
        model: rows
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        // One stop of the Tab order; the arrows move from row to row and Enter opens the item.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        Keys.onReturnPressed: list.choose(list.currentIndex)
        Keys.onEnterPressed: list.choose(list.currentIndex)
        Keys.onSpacePressed: list.choose(list.currentIndex)
        Accessible.role: Accessible.List

        function choose(index: int) {
            if (index < 0 || index >= list.count || list.selectedIndex === index)
                return;
            list.selectedIndex = index;
            const item = rows.itemAt(index);
            if (!item.isNull)
                screen.raise("newsSelected", item);
        }

        delegate: NewsListRenderer {
            id: row
            width: list.width
            listHeight: list.height
            rowCount: list.count
            selected: row.index === list.selectedIndex
            focusShown: row.ListView.isCurrentItem && list.activeFocus
            onTapped: list.choose(row.index)
        }
    }

    FeedStatus {
        id: status
        objectName: "feedStatus"
        anchors.fill: parent
        contentTop: list.y
        busy: screen.busy
        unavailable: screen.unavailable
        onRetryRequested: screen.load()
    }
}
