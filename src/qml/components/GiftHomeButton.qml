pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The gift home's big button: a second, smaller line of text `l` above the label (empty until the
// screen fills it); the label sits below the button's centre and the line as far above it.
SkinnedButton {
    id: button

    readonly property alias l: second

    styleClass: "GiftHomeButton"
    // Said as it reads: the small line, then the label.
    accessibleName: second.text !== "" ? second.text + " " + text : text
    labelOffset: GiftLayout.homeLabelOffset(height, label.implicitHeight, second.implicitHeight)

    ThemedText {
        id: second
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -button.labelOffset
        textStyle: button.themeStyle.text("l")
        horizontalAlignment: Text.AlignHCenter
    }
}
