import QtQuick
import Vendolo

// The back and menu buttons of the header, skinned as the theme's BackButton and MenuButton.
SkinnedButton {
    // "back" or "menu"
    property string kind: "back"

    styleClass: kind === "back" ? "BackButton" : "MenuButton"
    accessibleName: kind === "back" ? qsTr("Back") : qsTr("Menu")
}
