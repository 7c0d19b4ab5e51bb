pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A receipt's photograph full screen on black, turned 90° clockwise and as high as the screen,
// centred across.
ScreenBase {
    id: screen

    readonly property alias photo: photo

    function update(image: string) {
        photo.show(image);
    }

    Rectangle {
        anchors.fill: parent
        color: "#000000"
    }

    ReceiptPhoto {
        id: photo
        objectName: "photo"
        anchors.fill: parent
        rightAligned: false
    }
}
