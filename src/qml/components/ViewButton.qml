import Vendolo

// Opens a gift list from its row.
SkinnedButton {
    styleClass: "ViewButton"
}
