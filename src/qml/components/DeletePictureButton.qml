import Vendolo

// Deletes a receipt's photograph.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Delete the ticket")
    styleClass: "DeletePictureButton"
}
