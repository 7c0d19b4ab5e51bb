pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// What the four gift screens share: a page under the sub-header "GIFT IDEAS" with the gift icon,
// and the language their texts were last set in.
ScreenBase {
    id: screen

    property color pageColor: "#f4f1ec"
    // The language of the screen's texts; empty until its first showing.
    property string currentLanguage: ""
    // The theme's scale, by which the gift screens size their parts.
    readonly property real designScale: Stage.scale
    // The top of the page, below the sub-header.
    readonly property real pageTop: header.height
    readonly property alias subHeader: header

    Rectangle {
        anchors.fill: parent
        color: screen.pageColor
    }

    SubHeader {
        id: header
        objectName: "subHeader"
        z: 1
        width: screen.width
        title: qsTr("GIFT IDEAS")
        subTitle: ""
        iconTexture: Icons.texture("gift_small")
    }
}
