pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A short message over the screen that leaves it as it is: shown by show(text), gone after a few
// seconds or at a tap on it.
OverlayView {
    id: notice

    property int showFor: 4000

    onOpened: hideTimer.restart()
    onClosed: hideTimer.stop()

    Rectangle {
        id: plate
        objectName: "noticePlate"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.max(20, notice.height * 0.08)
        width: Math.min(notice.width - 40, label.implicitWidth + 48)
        height: label.height + 32
        radius: 8
        color: "#e02b2b2b"

        ThemedText {
            id: label
            objectName: "noticeText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, notice.width - 88)
            stockDesignSize: Stage.small ? 26 : (Stage.large ? 40 : 30)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: notice.text
        }
        TapHandler {
            onTapped: notice.hide()
        }
    }

    Timer {
        id: hideTimer
        interval: notice.showFor
        onTriggered: notice.visible = false
    }
}
