import Vendolo

// The top header's switch to Italian ("cambia").
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Switch to Italian")
    styleClass: "ButtonCambia"
}
