import Vendolo

// The top header's switch to Italian ("cambia").
SkinnedButton {
    styleClass: "ButtonCambia"
}
