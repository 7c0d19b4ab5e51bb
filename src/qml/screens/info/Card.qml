pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The page of the mall's loyalty card: its sub-header over a plain list that has nothing in it yet.
ScreenBase {
    id: screen

    readonly property alias list: list

    Rectangle {
        anchors.fill: parent
        color: "#f4f1ec"
    }

    SubHeader {
        id: header
        objectName: "subHeader"
        width: screen.width
        height: InfoRules.cardHeaderHeight()
        title: qsTr("VENDOLO CARD")
        subTitle: ""
        iconTexture: Icons.texture("card_small")
    }

    ListView {
        id: list
        objectName: "list"
        x: (screen.width - width) / 2
        y: header.height
        width: InfoRules.cardListWidth(Stage.width)
        height: Math.max(0, screen.height - y)
        clip: true
        model: 0
    }
}
