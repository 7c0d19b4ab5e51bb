import Vendolo

// The toolkit's plain button: the stock look with the theme's label.
SkinnedButton {
    styleClass: "Button"
}
