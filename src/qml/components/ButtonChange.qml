import Vendolo

// The top header's switch to English ("change").
SkinnedButton {
    styleClass: "ButtonChange"
}
