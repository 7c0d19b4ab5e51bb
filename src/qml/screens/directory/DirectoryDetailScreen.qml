pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// One store or restaurant: logo and map button, its rows and its first picture, in one scrolling
// column. The store, restaurant and item detail screens differ only by the parameters below.
ScreenBase {
    id: screen

    // The theme class whose text styles the rows take.
    required property string styleClass
    // Gap between the rows of the column.
    property int rowGap: 2
    // Whether the map button sits at the top of the header strip rather than in its middle.
    property bool buttonAtTop: false

    readonly property alias detail: detail
    readonly property alias flick: flick
    readonly property classStyle themeStyle: MallTheme.style(styleClass, Stage.scale)

    function update(item: var) {
        detail.show(item, SessionManager.hasConnection);
        flick.contentY = 0;
    }

    // The website row's tap (also the tour's way to it).
    function openWebsite() {
        if (detail.websiteLink !== "")
            LinkOpener.open(detail.websiteLink);
    }

    function mapRequest() {
        screen.raise("mapRequest", detail.code);
    }

    StoreDetail {
        id: detail
    }

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
    }

    Flickable {
        id: flick
        objectName: "flick"
        // A column of readable width, centred on a large stage lying down.
        x: (parent.width - width) / 2
        width: ComponentGeometry.readableWidth(Stage.width, Stage.height, Stage.scale)
        height: parent.height
        contentWidth: width
        contentHeight: column.y + column.height + 20
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: strip
            x: 20
            // A margin under the top header, so that the logo and the button do not press on it.
            y: Stage.small ? 8 : 16
            width: flick.width - 40
            height: (Stage.small ? 60 : 100) * grow
            // A large stage's strip, logo and button grow with its texts.
            readonly property real grow: Stage.large ? Math.max(1, Stage.scale) : 1

            ContentPicture {
                id: logo
                objectName: "logo"
                anchors.verticalCenter: parent.verticalCenter
                width: (Stage.small ? 110 : 154) * strip.grow
                height: (Stage.small ? 57 : 80) * strip.grow
                fillMode: Image.Stretch
                fitted: false
                original: detail.logoSource
                // Released while the screen is not shown, as is the picture below.
                shown: screen.visible
                visible: status === Image.Ready
            }
            Rectangle {
                x: (parent.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 1
                height: parent.height * 0.7
                color: "#c8c1b6"
            }
            // The button has a label and no skin: this plate is what it is drawn on.
            Rectangle {
                anchors.fill: mapButton
                radius: 6
                color: mapButton.pressed ? "#5c0e1b" : "#7e1325"
            }
            ShowInMapButton {
                id: mapButton
                objectName: "mapButton"
                anchors.right: parent.right
                y: screen.buttonAtTop ? 0 : (parent.height - height) / 2
                width: flick.width * 0.45
                height: (Stage.small ? 60 : 80) * strip.grow
                text: qsTr("SHOW ON MAP")
                label.width: width - 12
                label.wrapMode: Text.Wrap
                label.fontSizeMode: Text.Fit
                label.minimumPixelSize: 10
                label.height: height - 8
                label.verticalAlignment: Text.AlignVCenter
                label.horizontalAlignment: Text.AlignHCenter
                onClicked: screen.mapRequest()
            }
        }

        Rectangle {
            id: bar
            x: 20
            y: strip.y + strip.height + (Stage.small ? 4 : 8)
            width: flick.width - 40
            height: 10
            color: "#2b2b2b"
        }

        Column {
            id: column
            x: 20
            // Clear of the bar: the rows do not start on its edge.
            y: bar.y + bar.height + Math.max(screen.rowGap, Stage.small ? 8 : 14)
            width: flick.width - 40
            spacing: screen.rowGap

            // A row in its theme style; the record's texts are shown as they stand.
            component RowText: ThemedText {
                required property string part
                objectName: part
                width: column.width
                wrapMode: Text.Wrap
                color: "#2b2b2b"
                textStyle: screen.themeStyle.text(part)
                textFormat: Text.PlainText
            }

            // A phone or website row: with a usable link it carries a mark beside its text, and a
            // tap anywhere on it opens the link through the one link opener.
            component ContactRow: Item {
                id: contact
                required property string part
                required property string kind
                property string text: ""
                property string link: ""
                readonly property bool linked: link !== ""
                readonly property int glyphSize: Math.max(24, Math.round(rowText.font.pixelSize * 1.1))
                readonly property int gap: Math.round(glyphSize / 3)

                width: column.width
                height: linked ? Math.max(rowText.height, glyphSize, 44) : rowText.height

                function open() {
                    if (contact.linked)
                        LinkOpener.open(contact.link);
                }

                // A linked row is a link for the keyboard and a screen reader as well.
                activeFocusOnTab: linked
                Accessible.role: linked ? Accessible.Link : Accessible.StaticText
                Accessible.name: !linked ? text
                                         : kind === "phone" ? qsTr("Call %1").arg(text) : qsTr("Open %1").arg(text)
                Accessible.focusable: linked
                Accessible.onPressAction: contact.open()
                Keys.onReturnPressed: contact.open()
                Keys.onEnterPressed: contact.open()
                Keys.onSpacePressed: contact.open()

                FocusRing {
                    shown: contact.activeFocus
                }
                ContactGlyph {
                    objectName: contact.part + "Glyph"
                    kind: contact.kind
                    visible: contact.linked
                    width: contact.glyphSize
                    height: contact.glyphSize
                    // Beside the first line: centred on the row while the text takes one line.
                    y: rowText.lineCount > 1 ? Math.max(0, (rowText.height / rowText.lineCount - height) / 2)
                                             : (contact.height - height) / 2
                }
                RowText {
                    id: rowText
                    part: contact.part
                    text: contact.text
                    x: contact.linked ? contact.glyphSize + contact.gap : 0
                    y: (contact.height - height) / 2
                    width: column.width - x
                }
                MouseArea {
                    objectName: contact.part + "Tap"
                    anchors.fill: parent
                    enabled: contact.linked
                    cursorShape: contact.linked ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: contact.open()
                }
            }

            RowText {
                part: "nameTxt"
                text: detail.name
                color: "#7e1325"
            }
            RowText {
                part: "shortDescTxt"
                text: detail.shortDescription
            }
            ContactRow {
                part: "phoneTxt"
                kind: "phone"
                text: detail.phone
                link: detail.phoneLink
            }
            RowText {
                part: "floorTxt"
                text: detail.floorLabel
            }
            ContactRow {
                part: "urlTxt"
                kind: "web"
                text: detail.website
                link: detail.websiteLink
            }
            RowText {
                part: "longDescTxt"
                text: detail.description
                textFormat: Text.StyledText
                onLinkActivated: (link) => LinkOpener.open(link)
            }
            ContentPicture {
                id: picture
                objectName: "picture"
                width: column.width
                height: status === Image.Ready && implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                fillMode: Image.PreserveAspectFit
                original: detail.pictureSource
                shown: screen.visible
                // As wide as the column, as high as that makes it.
                frameWidth: column.width
                frameHeight: 0
            }
        }
    }
}
