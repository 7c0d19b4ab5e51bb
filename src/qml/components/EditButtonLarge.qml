import Vendolo

// Edits a gift from its row.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Edit the gift")
    styleClass: "EditButtonLarge"
}
