pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The gift home's big button: a second, smaller line of text `l` above the label (empty until the
// screen fills it).
SkinnedButton {
    id: button

    readonly property alias l: second

    styleClass: "GiftHomeButton"

    ThemedText {
        id: second
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: button.label.visible ? button.label.implicitHeight / 2 : 0
        textStyle: button.themeStyle.text("l")
        horizontalAlignment: Text.AlignHCenter
    }
}
