pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The first start's choice of language: a full-display picture with the two flags. It covers the
// header's area too.
ScreenBase {
    id: screen

    onShowing: {
        spinner.visible = true;
        background.visible = false;
        if (background.status === Image.Ready)
            settle.restart();
    }
    onLeaving: gc()

    Item {
        id: display
        objectName: "languageDisplay"
        y: -Stage.headerHeight
        width: Stage.width
        height: Stage.height

        Rectangle {
            anchors.fill: parent
            color: "#000000"
        }

        // The screen lies over the header: a tap anywhere on it but the flags reaches nothing
        // below, the header's hidden buttons least of all.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }

        ContentPicture {
            id: background
            objectName: "languageBackground"
            readonly property rect place: Shell.fitToWidth(implicitWidth, implicitHeight, display.width, display.height)
            original: Shell.languageBackground()
            // Released once the screen has gone; asked for once the first frame (black, the
            // spinner coming with the next) is drawn.
            shown: screen.visible && Stage.firstFrameDrawn
            visible: false
            x: place.x
            y: place.y
            width: place.width
            height: place.height
            // Decoded at the width it is shown at, its proportions kept.
            frameWidth: display.width
            frameHeight: 0
            onStatusChanged: {
                if (status === Image.Ready) {
                    visible = false;
                    settle.restart();
                }
            }
        }

        Timer {
            id: settle
            interval: 200
            onTriggered: {
                background.visible = true;
                spinner.visible = false;
            }
        }

        Spinner {
            id: spinner
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -50
        }

        // The Italian flag at the left, the English one at the right, near the bottom.
        ButtonIta {
            id: italian
            objectName: "ButtonIta"
            readonly property rect place: Shell.flagRect(display.width, display.height, skin.textureSize.width,
                                                         skin.textureSize.height, true)
            x: place.x
            y: place.y
            width: place.width
            height: place.height
            onClicked: screen.raise("languageSelected", "ita")
        }
        ButtonEng {
            objectName: "ButtonEng"
            readonly property rect place: Shell.flagRect(display.width, display.height, skin.textureSize.width,
                                                         skin.textureSize.height, false)
            x: place.x
            y: place.y
            width: place.width
            height: place.height
            onClicked: screen.raise("languageSelected", "eng")
        }
    }
}
