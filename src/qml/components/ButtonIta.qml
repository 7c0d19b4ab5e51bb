import Vendolo

// The language screen's Italian flag.
SkinnedButton {
    // Each language is named in itself, so that a visitor who reads only one finds it.
    accessibleName: text !== "" ? text : "Italiano"
    styleClass: "ButtonIta"
}
