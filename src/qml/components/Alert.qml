pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The modal message box: a black half-transparent layer over the whole window that takes every
// touch, and a light 300 × 200 panel centred on it with the message and an "OK" button. Create it
// with createObject (any item of the screen as parent: it moves itself over the whole window); "OK"
// emits close() and the alert then removes itself.
Item {
    id: alert

    property alias message: messageText.text
    readonly property alias messageTxt: messageText
    readonly property alias okButton: ok
    readonly property classStyle themeStyle: MallTheme.style("Alert", Stage.scale)
    readonly property alertGeometry geometry: ComponentGeometry.alert(ok.implicitHeight)

    signal close()

    // Emits close(), then discards the alert and its layer.
    function dismiss() {
        alert.close();
        alert.visible = false;
        alert.destroy();
    }

    objectName: "alert"
    anchors.fill: parent
    z: 1000

    Component.onCompleted: {
        // A visitor on the keyboard (the focus on a control) is taken to the button that closes it.
        const focused = Window.activeFocusItem;
        if (Window.window)
            alert.parent = Window.window.contentItem;
        if (focused && focused.activeFocusOnTab)
            ok.forceActiveFocus(Qt.TabFocusReason);
    }

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.5
    }
    // Nothing under the layer takes a touch, a click or a wheel turn while the alert is open.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
        Accessible.ignored: true
    }

    Item {
        id: origin
        x: alert.width / 2
        y: alert.height / 2

        Rectangle {
            id: panel
            objectName: "panel"
            x: alert.geometry.panelX
            y: alert.geometry.panelY
            width: alert.geometry.panelWidth
            height: alert.geometry.panelHeight
            color: "#f3f3f1"
            radius: 4
        }

        ThemedText {
            id: messageText
            objectName: "messageTxt"
            x: alert.geometry.messageX
            y: alert.geometry.messageY
            width: alert.geometry.messageWidth
            height: alert.geometry.messageHeight
            textStyle: alert.themeStyle.text("messageTxt")
            color: "#202024"
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            // A message too long for the space above the button is drawn smaller rather than under it,
            // and never past that space.
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            clip: true
        }

        PlainButton {
            id: ok
            objectName: "okButton"
            text: "OK"
            x: alert.geometry.okButtonX
            y: alert.geometry.okButtonY
            width: alert.geometry.okButtonWidth
            // Nothing under the layer takes the keyboard either.
            KeyNavigation.tab: ok
            KeyNavigation.backtab: ok
            onClicked: alert.dismiss()
        }
    }
}
