pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The entry of the gift ideas: a coloured page with the gift picture across its top, the headline
// and the two buttons that open the gift lists and the wish list.
GiftScreen {
    id: screen

    readonly property classStyle themeStyle: MallTheme.style("GiftHome", Stage.scale)
    readonly property real margin: GiftLayout.homeMargin(Stage.width)
    readonly property rect leftButton: GiftLayout.homeButton(Stage.width, Stage.height, false)
    readonly property rect rightButton: GiftLayout.homeButton(Stage.width, Stage.height, true)

    pageColor: "#1f4d3a"
    onShowing: currentLanguage = SessionManager.language

    TextureImage {
        objectName: "giftBackground"
        texture: "gift_bg"
        y: screen.pageTop
        width: screen.width
        height: textureSize.width > 0 ? width * textureSize.height / textureSize.width : 0
    }

    ThemedText {
        id: headline
        objectName: "descTxt"
        x: screen.margin
        width: screen.width - 2 * screen.margin
        y: screen.leftButton.y - screen.margin - height
        text: qsTr("OUR BEST CHRISTMAS PROPOSALS!")
        textStyle: screen.themeStyle.text("descTxt")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    GiftHomeButton {
        objectName: "giftListButton"
        x: screen.leftButton.x
        y: screen.leftButton.y
        width: screen.leftButton.width
        height: screen.leftButton.height
        text: qsTr("GIFT LIST")
        l.text: qsTr("Create your")
        onClicked: screen.raise("giftlist", null)
    }

    GiftHomeButton {
        objectName: "wishListButton"
        x: screen.rightButton.x
        y: screen.rightButton.y
        width: screen.rightButton.width
        height: screen.rightButton.height
        text: qsTr("WISH LIST")
        l.text: qsTr("Create your")
        onClicked: screen.raise("wishlist", null)
    }
}
