import Vendolo

// Opens a gift from its row.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Open the gift")
    styleClass: "ViewButtonLarge"
}
