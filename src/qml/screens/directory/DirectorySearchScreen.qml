pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vendolo

// The whole store or restaurant directory, sorted by name, filtered by what the visitor types.
// The two screens differ only by the parameters below.
ScreenBase {
    id: screen

    // "searchShops" or "searchRestaurants".
    required property string feedKind
    required property string selectedEvent
    // The title, in the session language.
    required property string titleText
    required property string icon

    property string currentLanguage: ""
    readonly property bool loading: feed.busy
    readonly property alias list: list
    readonly property alias field: field

    function load() {
        currentLanguage = SessionManager.language;
        rows.records = [];
        header.title = titleText.toUpperCase();
        feed.request();
    }

    // A kiosk left alone: the search typed goes.
    function clearInput() {
        field.text = "";
    }

    onShowing: {
        list.clearSelection();
        field.text = "";
        field.forceActiveFocus();
        // A new language, or content that could not be had last time: asked for again.
        if (currentLanguage !== SessionManager.language || feed.unavailable)
            load();
        list.scrollTo(0);
    }

    DirectoryFeed {
        id: feed
        kind: screen.feedKind
        // The whole directory, whatever the field holds; the next change of text filters it.
        onLoaded: rows.records = feed.records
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
        height: ComponentGeometry.subHeaderHeight(Stage.sizeClass, Stage.scale)
        subTitle: ""
        iconTexture: Icons.texture(screen.icon)
    }

    TextField {
        id: field
        objectName: "searchField"
        x: 20
        y: header.height + 20
        width: screen.width - 40
        height: Stage.small ? 44 : 64
        font.pixelSize: Stage.small ? 18 : 28
        inputMethodHints: Qt.ImhNoPredictiveText
        Accessible.name: qsTr("Search by name")
        onTextChanged: rows.filter(text)
    }

    DirectoryList {
        id: list
        objectName: "list"
        x: 20
        y: field.y + field.height + 10
        width: field.width
        height: screen.height - y
        rows: rows
        richText: true
        arrows: false
        onChosen: (record) => screen.raise(screen.selectedEvent, record)
    }

    FeedStatus {
        id: status
        objectName: "feedStatus"
        anchors.fill: parent
        contentTop: list.y
        busy: feed.busy
        unavailable: feed.unavailable
        onRetryRequested: screen.load()
    }
}
