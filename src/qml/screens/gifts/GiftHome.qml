pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The entry of the gift ideas: a coloured page with the gift picture across its top and, centred in
// the rest of the page, the headline on a band of its own and the two buttons that open the gift
// lists and the wish list.
GiftScreen {
    id: screen

    readonly property classStyle themeStyle: MallTheme.style("GiftHome", Stage.scale)
    readonly property giftHomePlaces places: GiftLayout.home(Qt.size(width, height), pageTop, picture.textureSize,
                                                              headline.implicitHeight)
    readonly property rect leftButton: places.leftButton
    readonly property rect rightButton: places.rightButton

    pageColor: "#1f4d3a"
    onShowing: currentLanguage = SessionManager.language

    // The picture's own top colour on either side where it is narrower than the screen.
    Rectangle {
        y: screen.places.picture.y
        width: screen.width
        height: screen.places.picture.height
        color: "#c23b40"
    }

    TextureImage {
        id: picture
        objectName: "giftBackground"
        texture: "gift_bg"
        x: screen.places.picture.x
        y: screen.places.picture.y
        width: screen.places.picture.width
        height: screen.places.picture.height
    }

    ThemedText {
        id: headline
        objectName: "descTxt"
        x: screen.places.headline.x
        width: screen.places.headline.width
        y: screen.places.headline.y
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
