pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The category list of the store or the restaurant directory, under its search button. The two
// screens differ only by the parameters below.
ScreenBase {
    id: screen

    // "shops" or "restaurants".
    required property string feedKind
    // The title and the search button's label, in the session language.
    required property string titleText
    required property string searchText
    required property string icon
    // How the category names are labelled.
    property bool replaceReference: false
    property bool richText: false

    // The language the categories were last asked for in; empty until the first showing.
    property string currentLanguage: ""
    readonly property bool loading: feed.busy
    readonly property alias list: list

    function setTexts() {
        header.title = titleText.toUpperCase();
        searchButton.text = searchText;
    }

    function load() {
        currentLanguage = SessionManager.language;
        rows.records = [];
        setTexts();
        feed.request();
    }

    onShowing: {
        list.clearSelection();
        // A new language, or content that could not be had last time: asked for again.
        if (currentLanguage !== SessionManager.language || feed.unavailable)
            load();
        list.scrollTo(0);
    }

    DirectoryFeed {
        id: feed
        kind: screen.feedKind
        onLoaded: rows.records = feed.records
    }

    DirectoryListModel {
        id: rows
        objectName: "rows"
        nameField: "name"
        replaceReference: screen.replaceReference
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

    SearchButton {
        id: searchButton
        objectName: "searchButton"
        x: 20
        y: header.height + 10
        width: screen.width - 40
        height: Stage.small ? 60 : 80
        onClicked: screen.raise("search", null)
    }

    DirectoryList {
        id: list
        objectName: "list"
        x: (screen.width - width) / 2
        y: searchButton.y + searchButton.height + 10
        width: ComponentGeometry.readableWidth(Stage.width, Stage.height, Stage.scale) - 40
        height: screen.height - y
        rows: rows
        richText: screen.richText
        onChosen: (record) => screen.raise("categorySelected", record)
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
