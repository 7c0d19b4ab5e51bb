import QtQuick
import Vendolo

// The unit touched on a floor plan: the store or restaurant found at its code, or "Next Opening"
// when none is there; the map button then leads to the unit's own place.
DirectoryDetailScreen {
    id: screen

    // The floor plan screen that opened it, for the back action.
    property string lastScreen: ""
    // The code being looked up, blanks removed.
    property string touchedCode: ""

    styleClass: "ItemDetail"
    rowGap: 2
    buttonAtTop: true

    function findShop(placeholder: string, from: string) {
        lastScreen = from;
        touchedCode = Directory.codeWithoutBlanks(placeholder);
        feed.findShop(touchedCode);
    }

    function update(item: var) {
        detail.showFound(item, touchedCode, SessionManager.hasConnection);
        flick.contentY = 0;
    }

    DirectoryFeed {
        id: feed
        kind: "all"
        onShopFound: (record) => screen.update(record)
    }

    // While the directory is on its way, or could not be had, no other unit's record shows.
    Binding {
        target: screen.flick
        property: "visible"
        value: !feed.busy && !feed.unavailable
    }

    FeedStatus {
        id: status
        objectName: "feedStatus"
        anchors.fill: parent
        busy: feed.busy
        unavailable: feed.unavailable
        onRetryRequested: feed.findShop(screen.touchedCode)
    }
}
