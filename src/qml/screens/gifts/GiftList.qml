pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The gift lists, read from the packaged gift-list document, under a dark band. A row's view
// button opens its list; its delete button only selects it.
GiftScreen {
    id: screen

    readonly property classStyle themeStyle: MallTheme.style("GiftList", Stage.scale)
    readonly property bool loading: feed.busy
    readonly property alias list: list
    readonly property alias rows: rows

    function load() {
        currentLanguage = SessionManager.language;
        rows.showLists([]);
        feed.request();
    }

    onShowing: {
        list.currentIndex = -1;
        // A new language, or lists that could not be had last time: asked for again.
        if (currentLanguage !== SessionManager.language || feed.unavailable)
            load();
    }

    DirectoryFeed {
        id: feed
        kind: "giftLists"
        onLoaded: rows.showLists(feed.records)
    }

    GiftListModel {
        id: rows
        objectName: "rows"
    }

    Rectangle {
        id: band
        objectName: "band"
        y: screen.pageTop
        width: screen.width
        height: 100 * screen.designScale
        color: "#2b2b2f"

        ThemedText {
            objectName: "descTxt"
            x: 10
            width: band.width - 20
            y: 20
            text: qsTr("GIFT LIST (TBD)")
            textStyle: screen.themeStyle.text("descTxt")
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    ListView {
        id: list
        objectName: "list"

        // A row's button was pressed after the row made its list the selected one.
        signal view()
        signal remove()

        x: 10
        y: band.y + band.height
        width: screen.width - 20
        height: GiftLayout.listHeight(Stage.height, Stage.headerHeight, band.height, screen.designScale,
                                      Stage.small, screen.height - y)
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        model: rows
        delegate: GiftListRenderer {
            width: list.width
            designScale: screen.designScale
            onViewPressed: {
                list.currentIndex = index;
                list.view();
            }
            onDeletePressed: {
                list.currentIndex = index;
                list.remove();
            }
        }
        // On remove the row stays selected and nothing else happens: lists are not deleted.
        onView: screen.raise("view", rows.elementAt(currentIndex))
    }

    FeedStatus {
        id: status
        objectName: "feedStatus"
        anchors.fill: parent
        contentTop: list.y
        spinnerLook: "dark"
        busy: feed.busy
        unavailable: feed.unavailable
        onRetryRequested: screen.load()
    }
}
