import QtQuick
import Vendolo

// One text block of a text page: the server's HTML in the page font, word-wrapped; its links open
// through the app's one link opener. Every block of server HTML on the text pages is drawn here.
Text {
    // The block's HTML, as the feed prepared it for display.
    property string html

    text: html
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    font.family: MallTheme.fontFamily("FuturaCondensed")
    font.bold: true
    font.kerning: true
    font.letterSpacing: 0
    onLinkActivated: (link) => LinkOpener.open(link)
}
