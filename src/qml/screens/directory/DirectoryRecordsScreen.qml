pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The stores or restaurants of one category. The two screens differ only by the parameters below.
ScreenBase {
    id: screen

    // "shop" or "restaurant": the category's children listed.
    required property string recordTag
    // Raised with the chosen record.
    required property string selectedEvent
    // The title, in the session language.
    required property string titleText
    required property string icon
    property bool richText: false
    // Whether the list keeps its place when shown again (it then goes back to the top only when
    // the screen lays out anew), or starts from the top at every showing.
    property bool keepsScrollPosition: false

    readonly property alias list: list

    function update(item: var) {
        header.title = titleText.toUpperCase();
        header.subTitle = Directory.categoryTitle(item);
        rows.records = Directory.recordsOf(item, recordTag);
        settle.restart();
    }

    onShowing: {
        list.clearSelection();
        if (!keepsScrollPosition)
            list.scrollTo(0);
    }
    onWidthChanged: list.scrollTo(0)
    onHeightChanged: list.scrollTo(0)

    // Not stopped when the screen is left: firing while hidden only moves this list.
    Timer {
        id: settle
        interval: 200
        onTriggered: list.scrollTo(1)
    }

    DirectoryListModel {
        id: rows
        objectName: "rows"
        nameField: "name"
        replaceReference: true
    }

    Rectangle {
        anchors.fill: parent
        color: "#f4f1ec"
    }

    SubHeader {
        id: header
        objectName: "subHeader"
        width: screen.width
        height: ComponentGeometry.subHeaderHeight(Stage.sizeClass, Stage.scale, 120)
        iconTexture: Icons.texture(screen.icon)
    }

    DirectoryList {
        id: list
        objectName: "list"
        x: (screen.width - width) / 2
        y: header.height
        width: ComponentGeometry.readableWidth(Stage.width, Stage.height, Stage.scale) - 40
        height: screen.height - y
        rows: rows
        richText: screen.richText
        onChosen: (record) => screen.raise(screen.selectedEvent, record)
    }
}
