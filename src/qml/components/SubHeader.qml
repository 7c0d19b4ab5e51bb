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
    readonly property alias subTitleMetrics: subTitleMetrics
    readonly property classStyle themeStyle: MallTheme.style("SubHeader", Stage.scale)
    readonly property subHeaderGeometry geometry: ComponentGeometry.subHeader(
        Stage.sizeClass, Qt.size(width, height),
        Qt.size(titleText.implicitWidth, titleText.implicitHeight), iconImage.ownSize,
        Qt.size(subTitleText.implicitWidth, subTitleText.implicitHeight), subTitle !== "",
        letters(titleMetrics, titleText), letters(subTitleMetrics, subTitleText))

    // Where a text's letters lie inside its box, so that they, not the line's padding, are placed.
    function letters(metrics: FontMetrics, text: ThemedText): rect {
        const ink = metrics.tightBoundingRect(text.text);
        return Qt.rect(ink.x, text.baselineOffset + ink.y, ink.width, ink.height);
    }

    implicitWidth: Math.max(themeStyle.minWidth, Stage.width)
    implicitHeight: ComponentGeometry.subHeaderHeight(Stage.sizeClass, Stage.scale)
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

    FontMetrics {
        id: titleMetrics
        font: titleText.font
    }
    FontMetrics {
        id: subTitleMetrics
        font: subTitleText.font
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
