pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs

// Where the device has no camera: the photograph of a receipt chosen among the image files.
Item {
    id: picker

    signal taken(string file)
    signal cancelled()

    FileDialog {
        id: dialog
        objectName: "fileDialog"
        title: qsTr("Choose the photo of the ticket")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Images (*.jpg *.jpeg *.png *.bmp *.webp)")]
        onAccepted: picker.taken(String(dialog.selectedFile))
        onRejected: picker.cancelled()
    }

    Component.onCompleted: dialog.open()
    // Taken away while open (the screen left): the dialog goes with it.
    Component.onDestruction: dialog.close()
}
