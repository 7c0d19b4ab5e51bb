pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// One news item on a white page: its date, a line, its content as simple HTML and its picture, in
// one scrolling column. Each item starts at the top of the column.
ScreenBase {
    id: screen

    readonly property alias flick: flick
    readonly property alias picture: picture
    readonly property classStyle themeStyle: MallTheme.style("NewsDetail", Stage.scale)
    property string pictureSource: ""

    function update(item: var) {
        const news = item;
        flick.contentY = 0;
        dateText.text = news ? news.text("date") : "";
        contentText.text = news ? ServerHtml.styled(news.text("content")) : "";
        const address = news ? news.text("image") : "";
        // The source is chosen now, by the connectivity of this moment.
        pictureSource = address === "" ? "" : ImageRule.newsSource(address);
    }

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
    }

    SubHeader {
        id: header
        objectName: "subHeader"
        width: screen.width
        height: ComponentGeometry.subHeaderHeight(Stage.sizeClass, Stage.scale)
        title: qsTr("NEWS")
        subTitle: ""
        iconTexture: Icons.texture("news_small")
    }

    Flickable {
        id: flick
        objectName: "flick"
        x: (screen.width - width) / 2
        y: header.height
        width: ComponentGeometry.readableWidth(Stage.width, Stage.height, Stage.scale)
        height: screen.height - y
        contentWidth: width
        contentHeight: column.height + 40
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 20
            y: 20
            width: flick.width - 40
            spacing: 10

            ThemedText {
                id: dateText
                objectName: "dateTxt"
                width: column.width
                textStyle: screen.themeStyle.text("dateTxt")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: "#7e1325"
            }
            Rectangle {
                objectName: "separator"
                width: column.width
                height: 2
                color: "#2b2b2b"
            }
            ThemedText {
                id: contentText
                objectName: "contentTxt"
                width: column.width
                textStyle: screen.themeStyle.text("contentTxt")
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font.bold: false
                color: "#2b2b2b"
                linkColor: "#7e1325"
                // The content's links leave the app only through the one link opener.
                onLinkActivated: (link) => LinkOpener.open(link)

                HoverHandler {
                    enabled: contentText.hoveredLink !== ""
                    cursorShape: Qt.PointingHandCursor
                }
            }
            ContentPicture {
                id: picture
                objectName: "picture"
                width: column.width
                height: status === Image.Ready && implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                visible: status === Image.Ready
                fillMode: Image.PreserveAspectFit
                original: screen.pictureSource
                // Released while the page is not shown.
                shown: screen.visible
                // As wide as the column, as high as that makes it.
                frameWidth: column.width
                frameHeight: 0
            }
        }
    }
}
