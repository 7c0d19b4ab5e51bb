pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The items of one gift list, under a dark band with the list's name as written and its current
// cost. It shows the last list handed to update until it is handed another.
GiftScreen {
    id: screen

    readonly property classStyle themeStyle: MallTheme.style("GiftListDetail", Stage.scale)
    readonly property alias list: list
    readonly property alias rows: rows

    function update(giftList: var) {
        rows.showItems(giftList);
        list.positionViewAtBeginning();
    }

    onShowing: {
        currentLanguage = SessionManager.language;
        list.currentIndex = -1;
    }

    GiftListModel {
        id: rows
        objectName: "rows"
    }

    Rectangle {
        id: band
        objectName: "band"
        y: screen.pageTop
        width: screen.width
        height: 100 * screen.designScale
        color: "#2b2b2f"
        clip: true

        ThemedText {
            id: nameLabel
            objectName: "nameLabel"
            x: 10 * screen.designScale
            y: 10 * screen.designScale
            text: qsTr("GIFT LIST:")
            textStyle: screen.themeStyle.text("nameLabel")
        }
        ThemedText {
            objectName: "nameTxt"
            // On the caption's line, never over the caption.
            x: Math.max(160 * screen.designScale, nameLabel.x + nameLabel.implicitWidth + 10 * screen.designScale)
            y: nameLabel.y
            width: band.width - x - 10 * screen.designScale
            elide: Text.ElideRight
            text: rows.listName
            textStyle: screen.themeStyle.text("nameTxt")
        }
        ThemedText {
            id: priceLabel
            objectName: "priceLabel"
            x: 10 * screen.designScale
            y: 50 * screen.designScale
            text: qsTr("ACTUAL COST:")
            textStyle: screen.themeStyle.text("priceLabel")
        }
        ThemedText {
            objectName: "priceTxt"
            x: Math.max(260 * screen.designScale, priceLabel.x + priceLabel.implicitWidth + 10 * screen.designScale)
            y: priceLabel.y
            text: rows.listCost
            textStyle: screen.themeStyle.text("priceTxt")
        }
    }

    ListView {
        id: list
        objectName: "list"
        x: 10
        y: band.y + band.height
        width: screen.width - 20
        height: GiftLayout.itemsHeight(Stage.height, Stage.headerHeight, band.height, screen.height - y)
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        model: rows
        // The item buttons lead nowhere yet.
        delegate: GiftListDetailRenderer {
            width: list.width
            designScale: screen.designScale
        }
    }
}
