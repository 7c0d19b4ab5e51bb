import Vendolo

// The top header's switch to English ("change").
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Switch to English")
    styleClass: "ButtonChange"
}
