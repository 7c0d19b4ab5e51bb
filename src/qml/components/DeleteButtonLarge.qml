import Vendolo

// Deletes a gift from its row.
SkinnedButton {
    styleClass: "DeleteButtonLarge"
}
