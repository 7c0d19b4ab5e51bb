pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The map entry: the three floors, each opening its plan, and the search for a store on the plan.
ScreenBase {
    id: screen

    property string currentLanguage: ""
    readonly property alias list: list

    onShowing: {
        list.clearSelection();
        if (currentLanguage === SessionManager.language)
            return;
        currentLanguage = SessionManager.language;
        header.title = qsTr("Centre Map").toUpperCase();
        // On a kiosk with a place, which floor the visitor stands on.
        header.subTitle = MapManager.kioskFloorText();
        rows.records = Directory.floorRows();
        searchButton.text = qsTr("SEARCH FOR A SHOP");
    }

    DirectoryListModel {
        id: rows
        objectName: "rows"
        nameField: "name"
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
        iconTexture: Icons.map_small
    }

    // The floors and the search button as one block. On a large stage the rows grow into the page
    // and the block stands in the middle of the room under the sub-header; on a phone it starts
    // just under it. Lying down it keeps to a readable column.
    readonly property real blockWidth: ComponentGeometry.readableWidth(Stage.width, Stage.height, Stage.scale) - 40
    readonly property real freeHeight: screen.height - header.height - 20
    readonly property real blockHeight: list.height + 20 + searchButton.height

    DirectoryList {
        id: list
        objectName: "list"
        x: (screen.width - width) / 2
        y: header.height + 10 + (Stage.large ? Math.max(0, (screen.freeHeight - screen.blockHeight) / 2) : 0)
        width: screen.blockWidth
        height: contentHeight
        rowRoom: Stage.large ? screen.freeHeight - 20 - searchButton.height : 0
        interactive: false
        rows: rows
        onChosen: (record) => screen.raise("floorSelected", record)
    }

    SearchButton {
        id: searchButton
        objectName: "searchButton"
        x: list.x
        y: list.y + list.height + 20
        width: list.width
        height: Stage.small ? 60 : Stage.large ? 80 * Stage.scale : 80
        onClicked: screen.raise("search", null)
    }
}
