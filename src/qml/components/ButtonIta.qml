import Vendolo

// The language screen's Italian flag.
SkinnedButton {
    styleClass: "ButtonIta"
}
