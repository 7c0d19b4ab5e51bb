import Vendolo

// The top header's menu button.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Menu")
    styleClass: "MenuButton"
}
