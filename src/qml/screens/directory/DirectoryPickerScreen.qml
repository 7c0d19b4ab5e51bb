pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A picker on the way to the plan: a title, a prompt on a grey band and a list, either of every
// category of the combined directory or of the stores and restaurants of one category. The map
// search and the starting-store picker differ only by their texts.
ScreenBase {
    id: screen

    // True: the combined directory's categories (loaded here); false: a category's records,
    // given through update().
    required property bool listsCategories
    // The theme class whose text styles the title and the prompt take.
    required property string styleClass
    // The title and the prompt, in the session language.
    required property string titleText
    required property string promptText

    property string currentLanguage: ""
    readonly property bool loading: feed.busy
    readonly property alias list: list
    readonly property classStyle themeStyle: MallTheme.style(styleClass, Stage.scale)

    function setTexts() {
        title.text = titleText;
        prompt.text = promptText;
    }

    function load() {
        rows.records = [];
        feed.request();
    }

    function update(item: var) {
        rows.records = Directory.pickerRows(item);
        settle.restart();
    }

    onShowing: {
        list.clearSelection();
        const newLanguage = currentLanguage !== SessionManager.language;
        if (newLanguage) {
            currentLanguage = SessionManager.language;
            setTexts();
        }
        // A new language, or content that could not be had last time: asked for again.
        if (listsCategories && (newLanguage || feed.unavailable))
            load();
    }

    DirectoryFeed {
        id: feed
        kind: "all"
        onLoaded: {
            if (!screen.listsCategories)
                return;
            rows.records = feed.records;
        }
    }

    Timer {
        id: settle
        interval: 200
        onTriggered: list.scrollTo(1)
    }

    DirectoryListModel {
        id: rows
        objectName: "rows"
        nameField: "name"
        replaceReference: !screen.listsCategories
    }

    Rectangle {
        anchors.fill: parent
        color: "#f4f1ec"
    }

    ThemedText {
        id: title
        objectName: "titleText"
        textStyle: screen.themeStyle.text("titleTxt")
        x: 20
        width: screen.width - 40
        topPadding: Stage.small ? 8 : 16
        bottomPadding: Stage.small ? 8 : 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "#7e1325"
    }

    Rectangle {
        id: band
        x: 20
        y: title.height
        width: screen.width - 40
        height: Stage.small ? 40 : 100
        color: "#d9d4cc"
        ThemedText {
            id: prompt
            objectName: "promptText"
            textStyle: screen.themeStyle.text("actionTxt")
            anchors.fill: parent
            anchors.margins: 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            color: "#2b2b2b"
        }
    }

    DirectoryList {
        id: list
        objectName: "list"
        x: 20
        y: band.y + band.height + 10
        width: band.width
        height: screen.height - y - 10
        rows: rows
        richText: true
        onChosen: (record) => screen.raise(screen.listsCategories ? "categoryPathSelected" : "pathShopSelected",
                                           record)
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
