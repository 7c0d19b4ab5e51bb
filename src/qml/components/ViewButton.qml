import Vendolo

// Opens a gift list from its row.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Open the list")
    styleClass: "ViewButton"
}
