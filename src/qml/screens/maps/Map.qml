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

    DirectoryList {
        id: list
        objectName: "list"
        x: 20
        y: header.height + 10
        width: screen.width - 40
        height: contentHeight
        interactive: false
        rows: rows
        onChosen: (record) => screen.raise("floorSelected", record)
    }

    SearchButton {
        id: searchButton
        objectName: "searchButton"
        x: 20
        y: list.y + list.height + 20
        width: list.width
        height: Stage.small ? 60 : 80
        onClicked: screen.raise("search", null)
    }
}
