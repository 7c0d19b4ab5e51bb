pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The photo gallery as a grid of thumbnails, three to a row, under the "PHOTOGALLERY" header. It
// loads once, at its first showing (again at a showing or a retry after a load that found nothing);
// a thumbnail opens its photograph among the pages.
ScreenBase {
    id: screen

    property bool requested: false
    // A load is running; the last one found nothing to show.
    readonly property bool busy: feed.busy
    readonly property bool unavailable: feed.unavailable
    readonly property alias grid: grid
    readonly property alias rows: rows
    readonly property real areaWidth: GalleryRules.gridWidth(Stage.width)
    readonly property size tileSize: GalleryRules.tileSize(areaWidth)

    function load() {
        requested = true;
        feed.request();
    }

    onShowing: {
        grid.selectedIndex = -1;
        if (!requested || unavailable)
            load();
    }

    ContentFeed {
        id: feed
        kind: "photos"
        onLoaded: {
            rows.setItems(DataManager.photos);
            settle.restart();
        }
    }

    // A moment after the photos arrive the grid is scrolled to a pixel below its top.
    Timer {
        id: settle
        interval: GalleryRules.settleDelay()
        onTriggered: grid.contentY = grid.originY + GalleryRules.gridSettleOffset()
    }

    ElementListModel {
        id: rows
        objectName: "rows"
        fields: ["thumb", "pic"]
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
        title: qsTr("PHOTOGALLERY")
        subTitle: ""
        iconTexture: Icons.texture("photogallery_small")
    }

    GridView {
        id: grid
        objectName: "grid"

        // The tile last chosen; -1 when none.
        property int selectedIndex: -1

        // The tiles' row is centred in the grid's area; each cell holds a tile and the gap after it.
        x: (screen.width - GalleryRules.rowWidth(screen.areaWidth)) / 2
        y: header.height + 10
        width: GalleryRules.rowWidth(screen.areaWidth) + GalleryRules.gap()
        height: GalleryRules.gridHeight(Stage.sizeClass, Stage.height)
        cellWidth: screen.tileSize.width + GalleryRules.gap()
        cellHeight: screen.tileSize.height + GalleryRules.gap()
        model: rows
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        // One stop of the Tab order; the arrows move from tile to tile and Enter opens the photo.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        Keys.onReturnPressed: grid.choose(grid.currentIndex)
        Keys.onEnterPressed: grid.choose(grid.currentIndex)
        Keys.onSpacePressed: grid.choose(grid.currentIndex)
        Accessible.role: Accessible.List

        function choose(index: int) {
            if (index < 0 || index >= grid.count || grid.selectedIndex === index)
                return;
            grid.selectedIndex = index;
            const item = rows.itemAt(index);
            if (!item.isNull)
                screen.raise("photoSelected", item);
        }

        delegate: ThumbRenderer {
            id: tile
            tileSize: screen.tileSize
            count: grid.count
            selected: tile.index === grid.selectedIndex
            focusShown: tile.GridView.isCurrentItem && grid.activeFocus
            onTapped: grid.choose(tile.index)
        }
    }

    FeedStatus {
        id: status
        objectName: "feedStatus"
        anchors.fill: parent
        contentTop: grid.y
        busy: screen.busy
        unavailable: screen.unavailable
        onRetryRequested: screen.load()
    }
}
