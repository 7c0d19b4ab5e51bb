import Vendolo

// The top header's menu button.
SkinnedButton {
    styleClass: "MenuButton"
}
