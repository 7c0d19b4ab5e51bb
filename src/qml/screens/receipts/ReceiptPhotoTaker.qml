import QtQuick
import Vendolo

// The page the camera seam asks for: the capture page over the device's camera, or the image-file
// picker where there is none. Whatever it gets goes back to the seam.
Item {
    id: taker

    // ReceiptCamera.CapturePage or ReceiptCamera.FilePicker. The capture page gives way to the
    // picker on a device without a camera.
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
        // A device without a camera: the picker instead.
        onLoaded: {
            if ((loader.item as ReceiptCapturePage)?.hasCamera === false)
                taker.open(ReceiptCamera.FilePicker);
        }
    }
}
