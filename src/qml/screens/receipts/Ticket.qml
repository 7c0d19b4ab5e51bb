pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A new receipt: a description, a photograph from the camera, and the save button. Every showing
// starts afresh with the default description and no photograph.
ReceiptScreen {
    id: screen

    // The default description of this showing, in the language of this showing.
    property string defaultText: ""
    // The camera has delivered a photograph during this showing.
    property bool photographed: false
    // The full path of its copy; "" when the copy could not be written.
    property string photoPath: ""
    // A capture of this screen is under way.
    property bool capturing: false

    wideText: qsTr("Save Ticket")
    // The save button waits while the camera is open; the white panel waits for a photograph.
    wideVisible: !capturing
    photoPanel: !photographed

    onShowing: {
        capturing = false;
        taker.close();
        defaultText = qsTr("Description");
        field.text = defaultText;
        photographed = false;
        photoPath = "";
        photo.clear();
    }
    // A photograph kept for a receipt that was not saved goes with the screen.
    onLeaving: {
        Receipts.discardPhoto(photoPath);
        photoPath = "";
    }

    // Opens the camera for a still photograph; the save button is hidden until it answers.
    function takePhoto() {
        if (capturing)
            return;
        capturing = true;
        ReceiptCamera.capture();
    }

    onSquarePressed: takePhoto()

    onWidePressed: {
        switch (Receipts.save(field.text, defaultText, photographed, photoPath)) {
        case Receipts.Saved:
            // The photograph is the receipt's now.
            photoPath = "";
            screen.raise("save", null);
            break;
        case Receipts.Refused:
            showError(qsTr("Please provide a description and take a picture"));
            break;
        case Receipts.PhotoNotKept:
            showError(qsTr("The photo could not be saved: please try again."));
            break;
        default:
            showError(qsTr("The ticket could not be saved: please try again."));
        }
    }

    Connections {
        target: ReceiptCamera
        enabled: screen.capturing
        function onPageRequested(way: int) {
            taker.open(way);
        }
        function onDelivered(file: string) {
            screen.capturing = false;
            taker.close();
            // A retake replaces the photograph of this showing, which no receipt has yet.
            const replaced = screen.photoPath;
            screen.photoPath = Receipts.keepPhoto(file);
            Receipts.discardPhoto(replaced);
            screen.photographed = true;
            screen.photo.show(Receipts.photoUrl(screen.photoPath));
        }
        function onCancelled() {
            screen.capturing = false;
            taker.close();
        }
    }

    ReceiptPhotoTaker {
        id: taker
    }
}
