pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The top header: a solid bar with the mall's logo, the two language toggles (which the header's
// language logic shows and places), and at its right end the slot where Main puts the back and
// menu buttons.
Rectangle {
    id: header

    // Where Main places the back and menu buttons.
    property alias buttonSlot: slot
    readonly property alias logo: logoImage
    readonly property alias engButton: eng
    readonly property alias itaButton: ita
    readonly property classStyle themeStyle: MallTheme.style("MainHeader", Stage.scale)

    implicitWidth: Math.max(themeStyle.minWidth, Stage.width)
    implicitHeight: Math.max(themeStyle.minHeight, Stage.headerHeight)
    color: "#1f1f24"

    TextureImage {
        id: logoImage
        texture: header.themeStyle.texture("logo")
        anchors.verticalCenter: parent.verticalCenter
        x: Stage.small ? 12 : 24
        height: Math.min(implicitHeight, header.height)
        width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
    }

    ButtonChange {
        id: eng
        visible: false
    }
    ButtonCambia {
        id: ita
        visible: false
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: childrenRect.width
    }
}
