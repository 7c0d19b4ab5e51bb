pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// On a kiosk, a link the visitor taps is shown here as a QR code to scan with their own phone,
// over the screen it came from, until they close it (or the kiosk goes back to its start).
OverlayView {
    id: view

    // The link shown (show() hands it over as the text).
    property alias link: view.text

    onClosed: view.link = ""

    // Takes every tap, so that nothing under the code is touched while it is up.
    Rectangle {
        anchors.fill: parent
        color: "#c0000000"
        MouseArea {
            anchors.fill: parent
            onClicked: view.hide()
        }
    }

    Rectangle {
        id: card
        objectName: "linkCodeCard"
        readonly property int pad: Stage.small ? 16 : (Stage.large ? 40 : 24)
        anchors.centerIn: parent
        width: Math.min(view.width - 2 * pad, view.height * 0.7, Stage.large ? 760 : 520)
        height: content.height + 2 * pad
        radius: 10
        color: "#ffffff"

        // A tap on the card itself does not close it.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: content
            x: card.pad
            y: card.pad
            width: card.width - 2 * card.pad
            spacing: card.pad / 2

            ThemedText {
                objectName: "linkCodeTitle"
                width: parent.width
                stockDesignSize: Stage.small ? 28 : (Stage.large ? 44 : 32)
                color: "#7e1325"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Scan with your phone to open")
            }
            QrCodeView {
                id: code
                objectName: "linkCode"
                width: parent.width
                height: width
                text: view.link
            }
            ThemedText {
                objectName: "linkCodeText"
                width: parent.width
                stockDesignSize: Stage.small ? 20 : (Stage.large ? 30 : 24)
                color: "#2b2b2b"
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                text: view.link
            }
            Rectangle {
                objectName: "linkCodeClose"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, closeLabel.implicitWidth + 2 * card.pad)
                height: Math.max(44, closeLabel.implicitHeight + card.pad)
                radius: 6
                color: closeArea.pressed ? "#5c0e1b" : "#7e1325"
                ThemedText {
                    id: closeLabel
                    anchors.centerIn: parent
                    stockDesignSize: Stage.small ? 26 : (Stage.large ? 40 : 30)
                    text: qsTr("Close")
                }
                MouseArea {
                    id: closeArea
                    anchors.fill: parent
                    onClicked: view.hide()
                }
            }
        }
    }
}
