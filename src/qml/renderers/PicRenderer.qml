import QtQuick
import Vendolo

// One page of the photo pages: a dark frame with its own spinner while the photograph loads. The
// photograph, decoded no larger than the frame, is fitted into it a moment after it has loaded.
// A photograph that cannot be shown leaves the dark frame with a line saying so.
Item {
    id: page

    // Model roles of the page.
    required property string pic
    required property int index
    property size pageSize
    // The number of pages, for the name a screen reader says.
    property int count: 0
    // The page the keyboard is on, in pages that have the focus.
    property bool focusShown: false
    // The source is chosen as the page is made, by the connectivity of that moment.
    readonly property string pictureSource: pic === "" ? "" : ImageRule.gallerySource(pic)
    // Nothing to show: no address, no copy for it, or a load that failed.
    readonly property bool missing: pictureSource === "" || picture.failed
    // Some of the page is in the view: a page the view makes beside it waits to be decoded.
    readonly property bool inView: {
        const view = page.ListView.view;
        return !view || (x + width > view.contentX && x < view.contentX + view.width);
    }

    objectName: "photoPage"
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Photo %1 of %2").arg(page.index + 1).arg(page.count)
    width: pageSize.width
    height: pageSize.height

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        color: "#1f1c1b"
        clip: true

        ContentPicture {
            id: picture
            objectName: "photo"
            readonly property rect place: Shell.fitPicture(implicitWidth, implicitHeight, frame.width, frame.height)
            original: page.pictureSource
            // Released while the pages are not shown.
            shown: page.visible && page.inView
            frameWidth: frame.width
            frameHeight: frame.height
            // A page that leaves the view takes its pixels with it.
            cache: false
            visible: false
            x: place.x
            y: place.y
            width: place.width
            height: place.height
            onStatusChanged: {
                if (status === Image.Ready) {
                    visible = false;
                    settle.restart();
                }
            }
        }

        Text {
            objectName: "missingMark"
            anchors.centerIn: parent
            width: parent.width - 40
            visible: page.missing
            text: qsTr("Photo not available")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: MallTheme.fontFamily("FuturaCondensed")
            font.bold: true
            font.pixelSize: Stage.small ? 20 : (Stage.large ? 40 : 30)
            color: "#bdb5aa"
        }
    }

    FocusRing {
        shown: page.focusShown
    }

    Timer {
        id: settle
        interval: GalleryRules.settleDelay()
        onTriggered: picture.visible = true
    }

    Spinner {
        id: spinner
        objectName: "spinner"
        readonly property rect place: GalleryRules.pageSpinner(Stage.sizeClass, Qt.size(Stage.width, Stage.height))
        x: place.x
        y: place.y
        visible: !page.missing && picture.status !== Image.Ready
    }
}
