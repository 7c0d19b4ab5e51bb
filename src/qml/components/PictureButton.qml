import Vendolo

// Takes a receipt's photograph.
SkinnedButton {
    styleClass: "PictureButton"
}
