pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A row of one gift list's items: the person's name and budget, the product's picture, and the
// view, edit and delete buttons, with the check mark at the right.
Item {
    id: row

    required property string name
    required property string budget
    required property url picture
    property real designScale: 1

    readonly property classStyle themeStyle: MallTheme.style("GiftListDetailRenderer", Stage.scale)
    readonly property color captionColor: "#8a8a90"
    readonly property color valueColor: "#2b2b2f"
    readonly property real inset: 20 * designScale

    height: 424 * designScale

    TextureImage {
        id: bg
        objectName: "bg"
        width: row.width
        height: row.height - 10
        texture: "gift-list-bg"
    }

    ThemedText {
        id: nameLabel
        objectName: "nameLabel"
        x: row.inset
        y: 10 * row.designScale
        text: qsTr("NAME")
        textStyle: row.themeStyle.text("nameLabel")
        color: row.captionColor
    }
    ThemedText {
        id: nameTxt
        objectName: "nameTxt"
        x: row.inset
        y: nameLabel.y + nameLabel.height
        width: budgetLabel.x - x - 10 * row.designScale
        elide: Text.ElideRight
        text: row.name.toUpperCase()
        textStyle: row.themeStyle.text("nameTxt")
        color: row.valueColor
    }
    ThemedText {
        id: budgetLabel
        objectName: "budgetLabel"
        x: row.width - 200 * row.designScale
        y: nameLabel.y
        text: qsTr("BUDGET")
        textStyle: row.themeStyle.text("budgetLabel")
        color: row.captionColor
    }
    ThemedText {
        objectName: "budgetTxt"
        x: budgetLabel.x
        y: nameTxt.y
        width: row.width - x - 10 * row.designScale
        elide: Text.ElideRight
        text: row.budget
        textStyle: row.themeStyle.text("budgetTxt")
        color: row.valueColor
    }

    ContentPicture {
        id: product
        objectName: "picture"
        x: row.inset
        y: nameTxt.y + nameTxt.height + 20 * row.designScale
        height: 120 * row.designScale
        width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : 0
        original: row.picture
        // Released while the list is not shown.
        shown: row.visible
        // As high as the row gives it, as wide as that makes it.
        frameWidth: 0
        frameHeight: height
        fillMode: Image.PreserveAspectFit
    }

    ViewButtonLarge {
        id: view
        objectName: "viewBtn"
        accessibleName: qsTr("Open the gift for %1").arg(row.name)
        x: row.inset
        y: product.y + product.height + 10 * row.designScale
        width: row.width - 40 * row.designScale
        height: 75 * row.designScale
    }
    EditButtonLarge {
        objectName: "editBtn"
        accessibleName: qsTr("Edit the gift for %1").arg(row.name)
        x: row.inset
        y: view.y + view.height + 10 * row.designScale
        width: row.width / 2 - 26 * row.designScale
        height: 75 * row.designScale
    }
    DeleteButtonLarge {
        objectName: "deleteBtn"
        accessibleName: qsTr("Delete the gift for %1").arg(row.name)
        x: row.width - row.inset - width
        y: view.y + view.height + 10 * row.designScale
        width: row.width / 2 - 26 * row.designScale
        height: 75 * row.designScale
    }

    TextureImage {
        objectName: "checkmark"
        texture: "checkmark"
        width: 58 * row.designScale
        height: width
        x: row.width - 30 * row.designScale - width
        y: row.height / 2 - 60 * row.designScale - height / 2
    }
}
