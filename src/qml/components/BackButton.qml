import Vendolo

// The top header's back button.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Back")
    styleClass: "BackButton"
}
