pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A screen's own header under the top header: its icon and title as one centred group, and an
// optional subtitle on the bottom edge. Screens set title, subTitle, iconTexture and the size.
Item {
    id: header

    // Shown as given; screens pass it upper-cased.
    property string title
    property string subTitle
    // One of the Icons names' textures; the theme starts every header with "stores_small".
    property string iconTexture: themeStyle.texture("icon")

    readonly property alias subTitleTxt: subTitleText
    readonly property alias titleTxt: titleText
    readonly property alias icon: iconImage
    readonly property classStyle themeStyle: MallTheme.style("SubHeader", Stage.scale)
    readonly property subHeaderGeometry geometry: ComponentGeometry.subHeader(
        Stage.sizeClass, Qt.size(width, height),
        Qt.size(titleText.implicitWidth, titleText.implicitHeight), iconImage.ownSize,
        Qt.size(subTitleText.implicitWidth, subTitleText.implicitHeight), subTitle !== "")

    implicitWidth: Math.max(themeStyle.minWidth, Stage.width)
    implicitHeight: ComponentGeometry.subHeaderHeight(Stage.sizeClass)
    clip: true

    TextureImage {
        anchors.fill: parent
        texture: header.themeStyle.background
    }

    TextureImage {
        id: iconImage

        // The icon's own size on this display, before the small class shrinks it.
        readonly property size ownSize: Qt.size(implicitWidth, implicitHeight)

        texture: header.iconTexture
        x: header.geometry.iconX
        y: header.geometry.iconY
        width: header.geometry.iconWidth
        height: header.geometry.iconHeight
    }

    ThemedText {
        id: titleText
        text: header.title
        textStyle: header.themeStyle.text("title")
        x: header.geometry.titleX
        y: header.geometry.titleY
    }

    ThemedText {
        id: subTitleText
        text: header.subTitle
        visible: text !== ""
        textStyle: header.themeStyle.text("subTitleTxt")
        x: header.geometry.subTitleX
        y: header.geometry.subTitleY
    }
}
