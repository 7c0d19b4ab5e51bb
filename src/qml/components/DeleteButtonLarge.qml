import Vendolo

// Deletes a gift from its row.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Delete the gift")
    styleClass: "DeleteButtonLarge"
}
