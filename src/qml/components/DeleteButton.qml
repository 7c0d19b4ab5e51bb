import Vendolo

// Deletes a gift list from its row.
SkinnedButton {
    styleClass: "DeleteButton"
}
