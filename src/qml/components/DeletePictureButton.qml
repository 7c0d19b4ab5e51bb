import Vendolo

// Deletes a receipt's photograph.
SkinnedButton {
    styleClass: "DeletePictureButton"
}
