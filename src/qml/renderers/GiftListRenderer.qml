pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A row of the gift lists: the list's name, its number of products and its current cost, with the
// delete and view buttons and the check mark at the right.
Item {
    id: row

    required property int index
    required property string name
    required property int productCount
    required property string cost
    property real designScale: 1

    readonly property classStyle themeStyle: MallTheme.style("GiftListRenderer", Stage.scale)
    readonly property color captionColor: "#8a8a90"
    readonly property color valueColor: "#2b2b2f"

    signal viewPressed()
    signal deletePressed()

    height: 290 * designScale

    TextureImage {
        id: bg
        objectName: "bg"
        width: row.width
        height: row.height - 2 * row.designScale
        texture: "gift-list-bg"
    }

    Repeater {
        model: [
            { caption: qsTr("NAME"), value: row.name.toUpperCase(), top: 20, label: "nameLabel", name: "nameTxt" },
            { caption: qsTr("N° PRODUCTS"), value: String(row.productCount), top: 110, label: "countLabel",
              name: "countTxt" },
            { caption: qsTr("ACTUAL COST"), value: row.cost, top: 200, label: "priceLabel", name: "priceTxt" },
        ]
        delegate: Item {
            id: pair
            required property var modelData
            x: 10
            y: pair.modelData.top * row.designScale
            width: check.x - x - 10

            ThemedText {
                objectName: pair.modelData.label
                text: pair.modelData.caption
                width: pair.width
                elide: Text.ElideRight
                textStyle: row.themeStyle.text(pair.modelData.label)
                color: row.captionColor
            }
            ThemedText {
                objectName: pair.modelData.name
                y: 20 * row.designScale
                width: pair.width
                // Up to a clear gap above the next caption: a long name wraps, then shrinks, then is cut short.
                height: 60 * row.designScale
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                fontSizeMode: Text.Fit
                minimumPixelSize: Math.round(textStyle.pixelSize * 0.7)
                text: pair.modelData.value
                textStyle: row.themeStyle.text(pair.modelData.name)
                color: row.valueColor
            }
        }
    }

    TextureImage {
        id: check
        objectName: "checkmark"
        texture: "checkmark"
        width: 58 * row.designScale
        height: width
        x: view.x - 10 * row.designScale - width
        y: (bg.height - height) / 2
    }

    ViewButton {
        id: view
        objectName: "viewBtn"
        width: 136 * row.designScale
        height: 150 * row.designScale
        x: remove.x - 10 * row.designScale - width
        y: (bg.height - height) / 2
        accessibleName: qsTr("Open the list %1").arg(row.name)
        onClicked: row.viewPressed()
    }

    DeleteButton {
        id: remove
        objectName: "deleteBtn"
        width: 136 * row.designScale
        height: 150 * row.designScale
        x: row.width - 40 * row.designScale - width
        y: (bg.height - height) / 2
        accessibleName: qsTr("Delete the list %1").arg(row.name)
        onClicked: row.deletePressed()
    }
}
