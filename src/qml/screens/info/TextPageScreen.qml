pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// One of the mall's formatted text pages: its sub-header, the social page button on two of them,
// and a scrolling column of the feed's text blocks, ending with the location picture on two of
// them. The pages differ by their title and by the row of InfoRules.page for their screen id.
ScreenBase {
    id: screen

    // The page's title in the session language; shown upper-cased.
    required property string title

    readonly property textPage page: InfoRules.page(screenId)
    // The theme's density scale, by which the texts' own sizes are drawn.
    property real textScale: Stage.scale
    // The language of the texts shown (or being loaded); empty until the first showing.
    property string currentLanguage: ""
    // Hidden from a load in another language until its texts are in.
    property bool columnShown: false
    readonly property bool loading: feed.busy
    readonly property alias flick: flick
    readonly property alias feed: feed

    // The texts of another language: a place in the old ones means nothing in them.
    function load() {
        currentLanguage = SessionManager.language;
        columnShown = false;
        flick.contentY = 0;
        feed.request();
    }

    onShowing: {
        if (page.scrollsToTop)
            flick.contentY = 0;
        // A new language, or texts that could not be had last time: asked for again.
        if (currentLanguage !== SessionManager.language || feed.unavailable)
            load();
    }

    TextPageFeed {
        id: feed
        kind: screen.page.feed
        onLoaded: screen.columnShown = true
    }

    SubHeader {
        id: header
        objectName: "subHeader"
        width: screen.width
        height: InfoRules.subHeaderHeight(Stage.sizeClass, Stage.scale)
        title: screen.title.toUpperCase()
        subTitle: ""
        iconTexture: Icons.texture(screen.page.icon)
    }

    FacebookButton {
        id: socialButton
        objectName: "socialButton"
        visible: screen.page.socialButton
        y: header.height
        width: screen.width
        height: InfoRules.socialButtonHeight(Stage.sizeClass, screen.page.socialButton)
        text: qsTr("Stay updated, follow us on Facebook")
        icon.width: InfoRules.socialIconSide(Stage.sizeClass) || icon.implicitWidth
        icon.height: InfoRules.socialIconSide(Stage.sizeClass) || icon.implicitHeight
        // A label too long for a narrow screen wraps beside the icon rather than running off it,
        // kept clear of the red stripe at the left and of the right edge.
        label.width: Math.min(label.implicitWidth, width - icon.width - 6 * padding)
        label.wrapMode: Text.WordWrap
        onClicked: LinkOpener.open(InfoRules.socialPageUrl())
    }

    // The white page under the button, or under the header on a page without one.
    Rectangle {
        y: InfoRules.pageTop(Stage.sizeClass, screen.page.socialButton, Stage.scale)
        width: screen.width
        height: Math.max(0, screen.height - y)
        color: "#ffffff"
    }

    Flickable {
        id: flick
        objectName: "column"
        visible: screen.columnShown
        // A column of readable width, centred where the stage is wider (a large stage lying down).
        readonly property real stageColumn: ComponentGeometry.readableWidth(Stage.width, Stage.height, Stage.scale)
        x: (Stage.width - stageColumn) / 2
        y: InfoRules.columnTop(Stage.sizeClass, screen.page.socialButton, Stage.scale)
        width: InfoRules.columnWidth(stageColumn)
        height: InfoRules.columnHeight(Stage.height, Stage.sizeClass, screen.page.socialButton,
                                           Stage.scale)
        contentWidth: width
        contentHeight: entries.height + 2 * InfoRules.columnPadding
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: entries
            objectName: "entries"
            x: InfoRules.columnPadding
            y: InfoRules.columnPadding
            spacing: InfoRules.columnGap

            Repeater {
                model: feed.blocks
                delegate: TextPageBlock {
                    required property var modelData
                    objectName: "textBlock"
                    width: InfoRules.entryWidth(flick.stageColumn)
                    html: modelData.html
                    color: modelData.color
                    font.pixelSize: InfoRules.textPixelSize(modelData.size, screen.textScale)
                }
            }

            GeoMapButton {
                objectName: "mapPicture"
                visible: screen.page.mapPicture
                width: InfoRules.entryWidth(flick.stageColumn)
                height: InfoRules.mapPictureHeight(width)
                onClicked: LinkOpener.open(InfoRules.mapServiceUrl())
            }
        }
    }

    // The waiting state while the page's feed loads, and what stands in for the texts when they
    // cannot be had.
    FeedStatus {
        id: status
        objectName: "feedStatus"
        anchors.fill: parent
        contentTop: flick.y
        spinner.look: "dark"
        busy: feed.busy
        unavailable: feed.unavailable
        onRetryRequested: screen.load()
    }
}
