import Vendolo

// Opens the mall's social page; a thumbs-up right of the label.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Our social page")
    styleClass: "FacebookButton"
}
