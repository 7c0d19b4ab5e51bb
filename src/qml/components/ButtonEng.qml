import Vendolo

// The language screen's English flag.
SkinnedButton {
    // Each language is named in itself, so that a visitor who reads only one finds it.
    accessibleName: text !== "" ? text : "English"
    styleClass: "ButtonEng"
}
