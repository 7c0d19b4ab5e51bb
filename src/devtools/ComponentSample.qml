pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A page of every shared component, drawn over the app by the screenshot tour so that the theme
// and the art can be looked at together at any stage size.
Rectangle {
    id: page

    property bool withAlert: false
    readonly property var buttonClasses: [
        "Button", "BackButton", "MenuButton", "ButtonIta", "ButtonEng", "ButtonCambia", "ButtonChange",
        "SearchButton", "ShowInMapButton", "PictureButton", "DeletePictureButton", "FacebookButton",
        "GeoMapButton", "ViewButton", "DeleteButton", "ViewButtonLarge", "EditButtonLarge",
        "DeleteButtonLarge"
    ]

    color: "#2b2b31"
    z: 500

    // Takes every touch so the app below stays still while the page is shown.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: column
        width: page.width
        spacing: 8

        SubHeader {
            width: page.width
            title: qsTr("STORES")
        }
        SubHeader {
            width: page.width
            title: qsTr("STORES")
            subTitle: qsTr("CLOTHING")
            iconTexture: Icons.parking_small
        }

        Item {
            width: page.width
            height: 110

            Spinner {
                look: "standard"
                x: page.width / 2 - 110
                y: 5
            }
            Spinner {
                look: "dark"
                x: page.width / 2 + 10
                y: 5
            }
        }

        Flow {
            x: 8
            width: page.width - 16
            spacing: 8

            Repeater {
                model: page.buttonClasses
                SkinnedButton {
                    required property string modelData
                    styleClass: modelData
                    text: themeStyle.text("label").defined || modelData === "Button" ? modelData : ""
                }
            }
            GiftHomeButton {
                text: "GiftHomeButton"
                Component.onCompleted: l.text = "l: IDEE REGALO"
            }
        }
    }

    Component {
        id: alertComponent
        Alert {}
    }

    Component.onCompleted: {
        if (withAlert)
            alertComponent.createObject(page, {
                message: qsTr("The email field is not valid: enter a complete address, for example name@example.com, and try again.")
            });
    }
}
