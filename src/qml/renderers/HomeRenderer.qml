import QtQuick
import Vendolo

// One carousel page: a light frame holding the news picture, fitted to it once it has loaded.
// An item without a picture, or whose picture cannot be had (offline with no stored copy, a failed
// load), shows its title in the empty frame.
Item {
    id: page

    required property var modelData
    readonly property string imageAddress: modelData.text("image")
    // Empty when the item has no picture or none can be shown now.
    readonly property string pictureSource: imageAddress === "" ? "" : ImageRule.newsSource(imageAddress)

    // The page the keyboard is on, in a carousel that has the focus.
    property bool focusShown: false
    // The picture has loaded and its moment to settle has passed: it shows, the spinner goes.
    property bool revealed: false

    signal chosen(var item)

    objectName: "homePage"
    Accessible.role: Accessible.Button
    Accessible.name: SpokenText.plain(page.modelData.text("title"))
    Accessible.onPressAction: page.chosen(page.modelData)

    Rectangle {
        id: frame
        anchors.fill: parent
        color: "#faf7f5"
        border.color: "#e3dcd6"
        border.width: 1
        clip: true

        ContentPicture {
            id: picture
            objectName: "homePicture"
            readonly property rect place: Shell.fitPicture(implicitWidth, implicitHeight, frame.width, frame.height)
            original: page.pictureSource
            // Released while the home screen is not shown; asked for once the first frame, which
            // shows the spinner in its place, is drawn.
            shown: page.visible && Stage.firstFrameDrawn
            frameWidth: frame.width
            frameHeight: frame.height
            visible: page.revealed
            x: place.x
            y: place.y
            width: place.width
            height: place.height
            onStatusChanged: {
                if (status === Image.Ready)
                    settle.restart();
            }
        }

        // The title is made only where it is shown, in place of a picture: laid out while hidden,
        // it would load its face and shape its text for nothing at every start.
        Loader {
            anchors.centerIn: parent
            width: parent.width - 40
            active: page.pictureSource === "" || picture.failed
            onLoaded: (item as Text).text = Qt.binding(() => page.modelData.text("title"))
            sourceComponent: Text {
                objectName: "homeTitle"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // A name or title from the server is laid out in a few lines at most, whatever its
                // length.
                maximumLineCount: 3
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: "#3b3431"
                font.family: MallTheme.fontFamily("FuturaCondensedBold")
                font.bold: true
                font.pixelSize: Stage.small ? 22 : (Stage.large ? 48 : 34)
            }
        }
    }

    FocusRing {
        shown: page.focusShown
    }

    Timer {
        id: settle
        interval: 200
        onTriggered: page.revealed = true
    }

    // Centred on the stage and 50 above its centre, while the picture loads.
    Spinner {
        id: spinner
        objectName: "spinner"
        visible: page.pictureSource !== "" && !page.revealed && !picture.failed
        // The page is centred across the stage, and its centre lies half the header's height
        // below the stage's.
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -50 - Stage.headerHeight / 2
    }

    TapHandler {
        onTapped: page.chosen(page.modelData)
    }
}
