import Vendolo

// Deletes a gift list from its row.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Delete the list")
    styleClass: "DeleteButton"
}
