import QtQuick
import Vendolo

// A screen's header: icon and title, and a second line under them.
Rectangle {
    id: header
    property string title
    property string subTitle
    property string icon: "stores_small"
    color: "#7e1325"
    Column {
        anchors.centerIn: parent
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: header.title
            color: "#ffffff"
            font.pixelSize: Stage.small ? 22 : 36
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: header.subTitle
            visible: text !== ""
            color: "#ffffff"
            font.pixelSize: Stage.small ? 16 : 24
        }
    }
}
