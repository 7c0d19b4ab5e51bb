import Vendolo

// Edits a gift from its row.
SkinnedButton {
    styleClass: "EditButtonLarge"
}
