pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A text part drawn in one of the theme's text styles; a part the theme does not style keeps the
// stock text look.
Text {
    id: label

    property textStyle textStyle
    // The stock look's text, used where the theme says nothing.
    property int stockDesignSize: 30

    readonly property bool spaced: textStyle.defined && textStyle.leading !== 0

    readonly property font stockFont: MallTheme.fontAt("Myriad", stockDesignSize, Stage.scale)

    font.family: textStyle.defined ? textStyle.fontFamily : stockFont.family
    font.pixelSize: textStyle.defined ? textStyle.pixelSize : stockFont.pixelSize
    font.bold: true
    color: "#ffffff"
    horizontalAlignment: textStyle.defined ? textStyle.horizontalAlignment : Text.AlignLeft
    textFormat: textStyle.html ? Text.StyledText : Text.PlainText
    lineHeightMode: spaced ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: spaced ? metrics.height + textStyle.leading : 1.0

    FontMetrics {
        id: metrics
        font: label.font
    }
}
