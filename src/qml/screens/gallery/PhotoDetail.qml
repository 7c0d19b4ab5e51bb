pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The gallery's photographs, one to a page, swiped sideways. Main sets the page to open on before
// each showing; the pages jump there at once.
ScreenBase {
    id: screen

    // The page shown first: the chosen photo's position in the gallery.
    property int currentIndex: 0
    readonly property alias pages: pages

    function setCurrentIndex(index: int) {
        currentIndex = index;
    }

    onShowing: {
        // The photographs shown are the grid's list, taken from the gallery feed at the first
        // showing that finds it loaded.
        if (rows.count === 0)
            rows.setItems(DataManager.photos);
        pages.jumpTo(currentIndex);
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

    ListView {
        id: pages
        objectName: "pages"

        readonly property size pageSize: GalleryRules.pageSize(Qt.size(width, height))

        // Shows a page at once, without sliding.
        function jumpTo(index: int) {
            const target = Math.max(0, Math.min(index, count - 1));
            cancelFlick();
            positionViewAtIndex(target, ListView.Beginning);
            currentIndex = target;
        }

        x: (screen.width - width) / 2
        y: header.height + 20
        width: GalleryRules.gridWidth(Stage.width)
        height: GalleryRules.pagesHeight(Stage.sizeClass, Stage.height, header.height)
        orientation: ListView.Horizontal
        spacing: GalleryRules.gap()
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.HorizontalFlick
        // Only the pages in view are made and decoded; the others are released.
        cacheBuffer: 0
        clip: true
        model: rows
        // One stop of the Tab order; left and right turn the pages.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        Accessible.role: Accessible.List
        Accessible.name: header.title
        delegate: PicRenderer {
            id: page
            pageSize: pages.pageSize
            count: pages.count
            focusShown: page.ListView.isCurrentItem && pages.activeFocus
        }
    }
}
