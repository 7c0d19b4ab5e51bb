import Vendolo

// Takes a receipt's photograph.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Take a photo of the ticket")
    styleClass: "PictureButton"
}
