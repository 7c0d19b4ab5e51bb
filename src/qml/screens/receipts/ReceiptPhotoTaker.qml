import QtQuick
import Vendolo

// The page the camera seam asks for: the capture page over the device's camera, or the image-file
// picker where there is none. Whatever it gets goes back to the seam.
Item {
    id: taker

    // ReceiptCamera.CapturePage or ReceiptCamera.FilePicker.
    function open(way: int) {
        loader.sourceComponent = way === ReceiptCamera.CapturePage ? capturePage : picker;
    }
    function close() {
        loader.sourceComponent = null;
    }

    Component {
        id: capturePage
        ReceiptCapturePage {
            onTaken: (file) => ReceiptCamera.deliver(file)
            onCancelled: ReceiptCamera.cancel()
        }
    }
    Component {
        id: picker
        ReceiptPhotoPicker {
            onTaken: (file) => ReceiptCamera.deliver(file)
            onCancelled: ReceiptCamera.cancel()
        }
    }

    Loader {
        id: loader
        objectName: "photoTaker"
    }
}
