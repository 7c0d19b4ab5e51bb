import Vendolo

// Opens the mall's social page; a thumbs-up right of the label.
SkinnedButton {
    styleClass: "FacebookButton"
}
