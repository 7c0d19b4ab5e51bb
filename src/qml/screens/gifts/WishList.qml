import QtQuick
import Vendolo

// The wish list: its one line of text under the sub-header.
GiftScreen {
    id: screen

    readonly property classStyle themeStyle: MallTheme.style("WishList", Stage.scale)

    onShowing: currentLanguage = SessionManager.language

    ThemedText {
        objectName: "descTxt"
        x: 10
        width: screen.width - 20
        y: screen.pageTop + 20
        text: qsTr("WISH LIST (TBD)")
        textStyle: screen.themeStyle.text("descTxt")
        color: "#2b2b2f"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
