import Vendolo

// The language screen's English flag.
SkinnedButton {
    styleClass: "ButtonEng"
}
