pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// One saved receipt: its description and photograph, the delete button and the new-receipt
// button. Pressing the photograph opens it full screen.
ReceiptScreen {
    id: screen

    // The record on view.
    property var record: ({})

    editable: false
    photoPanel: false
    deleting: true
    squareText: qsTr("DELETE")
    wideText: qsTr("New Ticket")

    function update(data: var) {
        record = data || {};
        field.text = record.desc !== undefined ? String(record.desc) : "";
        // A description longer than the field shows its beginning.
        field.cursorPosition = 0;
        photo.show(Receipts.photoUrl(record.pic !== undefined ? String(record.pic) : ""));
    }

    onSquarePressed: {
        if (Receipts.remove(record))
            screen.raise("destroy", null);
        else
            showError(qsTr("The ticket could not be deleted: please try again."));
    }
    onWidePressed: screen.raise("newTicket", null)

    // The invisible button over the photo area; inside it, so that the keyboard reaches it where
    // the eye reads it, between the delete button and the new-receipt button.
    MouseArea {
        id: zoom
        objectName: "zoomButton"
        parent: screen.photoArea
        anchors.fill: parent
        onClicked: screen.raise("zoom", screen.photo.shown)

        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Enlarge the photo")
        Accessible.onPressAction: screen.raise("zoom", screen.photo.shown)
        Keys.onReturnPressed: screen.raise("zoom", screen.photo.shown)
        Keys.onEnterPressed: screen.raise("zoom", screen.photo.shown)
        Keys.onSpacePressed: screen.raise("zoom", screen.photo.shown)

        FocusRing {
            shown: zoom.activeFocus
        }
    }
}
