import Vendolo

// Opens a gift from its row.
SkinnedButton {
    styleClass: "ViewButtonLarge"
}
