import Vendolo

// The top header's back button.
SkinnedButton {
    styleClass: "BackButton"
}
