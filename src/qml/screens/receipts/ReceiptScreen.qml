import QtQuick
import QtQuick.Controls
import Vendolo

// One receipt on screen: the sub-header, the description field, the square button on the left, the
// photograph on the right and the wide button at the bottom. The new-receipt screen and the screen
// of a saved receipt differ only by the parameters below.
ScreenBase {
    id: screen

    // Whether the description can be typed (the new receipt) or is only shown (a saved one).
    property bool editable: true
    // The white panel behind the photo area.
    property bool photoPanel: true
    // The square button: the take-photo button (PictureButton), or the delete button
    // (DeletePictureButton) with its label.
    property bool deleting: false
    property string squareText: ""
    property string wideText: ""
    property bool wideVisible: true

    readonly property alias header: header
    readonly property alias field: field
    readonly property alias photo: photo
    readonly property alias photoArea: panel
    readonly property alias square: squareLoader
    readonly property alias wide: wideButton

    signal squarePressed()
    signal widePressed()

    // Shows a message in the modal message box.
    function showError(msg: string) {
        alertComponent.createObject(screen, { message: msg });
    }

    Component {
        id: alertComponent
        Alert {}
    }
    Component {
        id: pictureButton
        PictureButton {}
    }
    Component {
        id: deleteButton
        // The label sits under the skin's bin, in the skin's red.
        DeletePictureButton {
            label.color: "#7e1325"
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#f4f1ec"
    }

    SubHeader {
        id: header
        objectName: "subHeader"
        width: screen.width
        height: ComponentGeometry.subHeaderHeight(Stage.sizeClass, Stage.scale, 130)
        title: qsTr("Ticket").toUpperCase()
        subTitle: ""
        iconTexture: Icons.ticket_small
    }

    TextField {
        id: field
        objectName: "descriptionField"
        x: 20
        y: header.height + 10
        width: screen.width - 40
        height: Stage.small ? 60 : 100
        enabled: screen.editable
        Accessible.name: qsTr("Ticket description")
        font.family: MallTheme.fontFamily("FuturaCondensed")
        font.pixelSize: Stage.small ? 22 : (Stage.large ? 44 : 34)
        color: "#2b2b2b"
        verticalAlignment: TextInput.AlignVCenter
        leftPadding: Stage.small ? 8 : 14
        rightPadding: leftPadding
        background: Rectangle {
            color: "#ffffff"
            border.color: field.activeFocus ? "#7e1325" : "#c8c1b6"
            border.width: field.activeFocus ? 2 : 1
            radius: 4
        }
    }

    // The square button, as wide as 40 % of the screen, centred vertically on the screen but never
    // over the description field nor the wide button: smaller where the room between them is lower
    // (a screen lying down).
    Loader {
        id: squareLoader
        objectName: "squareButton"
        readonly property real side: Math.round(Math.max(0, Math.min(screen.width * 0.4,
                                                                     wideButton.y - 15 - (field.y + field.height + 15))))
        x: 20
        y: Math.min(Math.max((screen.height - side) / 2, field.y + field.height + 15),
                    wideButton.y - 15 - side)
        width: side
        height: side
        sourceComponent: screen.deleting ? deleteButton : pictureButton
        // The Loader sizes the button to itself.
        onLoaded: {
            item.text = Qt.binding(() => screen.squareText);
            item.clicked.connect(screen.squarePressed);
        }
    }

    // The photo area: the right half of the screen, less 20, from under the field to the wide button.
    Rectangle {
        id: panel
        objectName: "photoArea"
        x: screen.width / 2
        y: field.y + field.height + 15
        width: screen.width / 2 - 20
        height: wideButton.y - 15 - y
        color: screen.photoPanel ? "#ffffff" : "transparent"

        ReceiptPhoto {
            id: photo
            objectName: "photo"
            anchors.fill: parent
            rightAligned: true
        }
    }

    PlainButton {
        id: wideButton
        objectName: "wideButton"
        x: 20
        y: screen.height - 20 - height
        width: screen.width - 40
        height: Stage.small ? 60 : 100
        text: screen.wideText
        visible: screen.wideVisible
        onClicked: screen.widePressed()
    }
}
