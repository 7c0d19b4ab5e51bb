pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
import Vendolo

// The capture page over the device's camera: the camera's picture, a button that takes the still
// photograph and one that gives up. It covers the whole window while it is open.
Item {
    id: page

    signal taken(string file)
    signal cancelled()
    // Whether the device has a camera (the page is of no use without one).
    readonly property bool hasCamera: devices.videoInputs.length > 0

    // A photograph is being taken.
    property bool busy: false

    objectName: "capturePage"
    anchors.fill: parent
    z: 1000

    Component.onCompleted: {
        if (Window.window)
            page.parent = Window.window.contentItem;
    }

    // The cameras are asked for here, when a photograph is to be taken, and nowhere else.
    MediaDevices {
        id: devices
    }

    Rectangle {
        anchors.fill: parent
        color: "#000000"
    }
    // Nothing under the page takes a touch while it is open.
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        Accessible.ignored: true
    }

    // The device's default camera, when it has one.
    CaptureSession {
        camera: Camera {
            id: camera
            active: page.hasCamera
            onErrorOccurred: (error, errorString) => problem.text = qsTr("The camera cannot be used.")
        }
        imageCapture: ImageCapture {
            id: capture
            onImageSaved: (requestId, path) => page.taken(path)
            onErrorOccurred: (requestId, error, message) => {
                problem.text = qsTr("The photo could not be taken: please try again.");
                page.busy = false;
            }
        }
        videoOutput: preview
    }

    VideoOutput {
        id: preview
        anchors.fill: parent
        anchors.bottomMargin: buttons.height + 40
        fillMode: VideoOutput.PreserveAspectFit
    }

    Text {
        id: problem
        anchors.centerIn: preview
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "#ffffff"
        font.pixelSize: Stage.small ? 20 : 32
        font.bold: true
        visible: text !== ""
    }

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 20
        height: Stage.small ? 60 : 100

        PlainButton {
            id: shutter
            objectName: "shutterButton"
            width: (page.width - 60) / 2
            height: parent.height
            text: qsTr("Take photo")
            enabled: camera.active && capture.readyForCapture && !page.busy
            opacity: enabled ? 1 : 0.5
            onClicked: {
                page.busy = true;
                capture.captureToFile(Receipts.captureFile());
            }
        }
        PlainButton {
            objectName: "cancelCaptureButton"
            width: (page.width - 60) / 2
            height: parent.height
            text: qsTr("Cancel")
            onClicked: page.cancelled()
        }
    }
}
