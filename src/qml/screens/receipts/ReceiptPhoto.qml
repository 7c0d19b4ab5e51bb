pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A receipt's photograph turned 90° clockwise, as high as this item or as wide where it is the
// narrower for it (never cut), right-aligned in it or centred across. A new photograph hides the old one at once and shows the spinner until it has
// loaded; the same photograph again stays on view. One that cannot be loaded (its copy gone or
// damaged) shows the "not available" picture instead of a spinner that never stops.
Item {
    id: area

    property bool rightAligned: true
    // The photograph on view or on its way; "" when none.
    property string shown: ""
    // A photograph that should be there and is not: its copy could not be written, or it cannot be
    // loaded.
    property bool missing: false
    readonly property bool unavailable: missing || photo.status === Image.Error
    readonly property bool loading: photo.status === Image.Loading
    readonly property alias photo: photo
    readonly property alias spinner: spinner

    // Shows the photograph at the file URL; "" stands for one whose copy could not be written.
    function show(url: string) {
        if (url !== "" && url === shown)
            return;
        shown = url;
        missing = url === "";
        photo.source = url;
    }
    // Shows no photograph at all.
    function clear() {
        shown = "";
        missing = false;
        photo.source = "";
    }

    clip: true

    Image {
        id: photo
        objectName: "receiptPhoto"
        readonly property rect place: Receipts.turnedPhoto(Qt.size(area.width, area.height),
                                                           Qt.size(implicitWidth, implicitHeight),
                                                           area.rightAligned)
        x: place.x
        y: place.y
        width: place.width
        height: place.height
        rotation: 90
        asynchronous: true
        autoTransform: false
        smooth: true
        cache: false
        // Decoded no larger than it is drawn: turned, its width runs down the area.
        sourceSize.width: Math.max(1, Math.ceil(area.height))
        visible: status === Image.Ready
    }

    Rectangle {
        objectName: "photoUnavailable"
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.8
        height: width
        visible: area.unavailable
        color: "#e4ddd2"
        border.color: "#a39a8c"
        border.width: 2
        radius: 6

        // A picture frame struck through.
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.5
            height: width * 0.7
            color: "transparent"
            border.color: "#8a8378"
            border.width: 3
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.75
            height: 3
            rotation: -35
            color: "#7e1325"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            font.pixelSize: Math.max(10, parent.width / 10)
            font.bold: true
            color: "#5c5448"
            text: qsTr("Photo not available")
        }
    }

    Spinner {
        id: spinner
        objectName: "photoSpinner"
        x: (area.width - width) / 2
        y: (area.height - height) / 2
        running: area.loading
        visible: running
    }
}
