pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The route screen: the destination's floor plan with its marker, and the walking route from a
// chosen start, on one floor or in two legs through an escalator. The rules are the controller's.
ScreenBase {
    id: screen

    readonly property PathFinderController controller: rules
    readonly property PlanView planView: plan.planView

    // Main's operations.
    function update(placeholder: string, kind: string): void {
        rules.update(placeholder, kind);
    }
    function findPath(shop: var): void {
        rules.findPath(shop);
    }
    // On a kiosk with a place: the store and the route to it from the kiosk.
    function routeFrom(placeholder: string, kind: string, origin: string): void {
        rules.routeFrom(placeholder, kind, origin);
    }
    // The continue button's press.
    function continueRoute(): void {
        rules.continueRoute();
    }
    function reset(): void {
        if (plan.viewport.placed)
            plan.reset();
    }

    onShowing: rules.showing()

    PathFinderController {
        id: rules
        escalatorSize: Qt.size(escalatorPicture.implicitWidth, escalatorPicture.implicitHeight)
        onResetRequested: screen.reset()
    }
    Binding {
        target: rules.scene
        property: "stageWidth"
        value: Stage.width
    }
    // The building across the panel under the texts, centred in it, or with the view's markers in
    // sight where it is taller than the panel.
    Binding {
        target: rules.scene
        property: "planWidth"
        value: plan.viewport.widthFilling(rules.scene.planImageSize, rules.scene.drawnRect, screen.planArea, rules.focus)
               || plan.viewport.frameFor(Qt.rect(0, 0, screen.width, screen.height)).width
    }
    Connections {
        target: rules.scene
        function onSettled(): void {
            plan.viewport.fitWidth(rules.scene.planImageSize, rules.scene.drawnRect, screen.planArea, rules.focus);
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
    }

    // The panel the plan lies in, across the screen's width below the controls, in the plan's own
    // surround colour, so that no white band is left beside, above or below the plan.
    Rectangle {
        objectName: "planPanel"
        x: screen.planArea.x
        y: screen.planArea.y
        width: screen.planArea.width
        height: screen.planArea.height
        color: rules.scene.surroundColor
        visible: rules.scene.planShown
    }

    // Seen whenever no plan is shown.
    Spinner {
        look: "dark"
        visible: !rules.scene.planShown
        x: (screen.width - width) / 2
        y: (screen.height - height) / 2 - 50
    }

    PlanSceneView {
        id: plan
        objectName: "planView"
        anchors.fill: parent
        kind: PlanViewport.Route
        scene: rules.scene
        panel: screen.planArea
        // What the plan shows, in one sentence for screen readers.
        Accessible.role: Accessible.Graphic
        Accessible.name: rules.spokenSummary
    }

    // Read for its own size only.
    Image {
        id: escalatorPicture
        visible: false
        source: rules.escalatorPicture
    }

    PlainButton {
        id: findButton
        objectName: "findButton"
        width: screen.width
        height: Stage.small ? 60 : 100
        text: rules.findLabel
        onClicked: {
            screen.raise("pathRequest", null);
            rules.findPressed();
        }
    }

    // As tall as the title and two lines of text beside it, a third of the screen wide.
    PlainButton {
        id: goButton
        objectName: "goButton"
        x: 10
        anchors.top: findButton.bottom
        anchors.topMargin: 10
        width: Math.max(implicitWidth, screen.width / 3)
        height: Stage.small ? 50 : 80
        visible: rules.goVisible
        text: rules.goLabel
        onClicked: rules.continueRoute()
    }

    // Where the building rests: the panel under the buttons and texts, across the screen's width;
    // the plan is clipped to it, the building fills its width less the viewport's margin, and the
    // labels keep inside it.
    readonly property rect planArea: {
        const top = controlsBottom + 6;
        const side = handOver.visible && handOver.beside ? handOver.width : 0;
        const below = handOver.visible && !handOver.beside ? handOver.height : 0;
        return Qt.rect(0, top, Math.max(0, width - side), Math.max(0, height - top - below));
    }

    // On a kiosk: the route (or the store) to carry away, as a code to scan with a phone; under the
    // plan on an upright screen, beside it on a wide one. Whole pixels per module, at least 4 on a
    // 1080-pixel screen, with the code's own quiet zone.
    Rectangle {
        id: handOver
        objectName: "handOver"
        readonly property bool beside: screen.width > screen.height
        readonly property int pad: Stage.small ? 8 : (Stage.large ? 24 : 16)
        readonly property int modulePixels: Math.max(4, Math.floor(Math.min(Stage.width, Stage.height) / 270))
        visible: rules.handOverLink !== "" && code.valid
        x: beside ? screen.width - width : 0
        y: beside ? screen.controlsBottom + 6 : screen.height - height
        width: beside ? Math.max(code.width + 2 * pad, screen.width / 5) : screen.width
        height: beside ? screen.height - y : code.height + caption.height + 3 * pad
        color: "#ffffff"

        ThemedText {
            id: caption
            objectName: "handOverCaption"
            x: handOver.pad
            y: handOver.pad
            width: handOver.width - 2 * handOver.pad
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            stockDesignSize: Stage.small ? 24 : (Stage.large ? 40 : 30)
            color: "#7e1325"
            text: rules.handOverCaption
        }
        QrCodeView {
            id: code
            objectName: "handOverCode"
            x: (handOver.width - width) / 2
            y: caption.y + caption.height + handOver.pad
            width: modules * handOver.modulePixels
            height: width
            text: rules.handOverLink
        }
    }

    // The lowest point of the controls over the plan: the texts as they are, or the title and three
    // lines of description, the most any view shows, so that the plan rests in the same place in
    // every view (the second leg sets its text only after the plan has settled).
    readonly property real controlsBottom: Math.max(texts.y + texts.height,
                                                    texts.y + titleText.height + texts.spacing + threeLines.height,
                                                    goButton.y + goButton.height)

    ThemedText {
        id: threeLines
        visible: false
        textFormat: Text.StyledText
        text: "X<br>X<br>X"
        textStyle: screen.themeStyle.text("descTxt")
    }

    Column {
        id: texts
        anchors.top: findButton.bottom
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.topMargin: 6
        width: screen.width - (goButton.visible ? goButton.width + 20 : 20)
        spacing: 2

        ThemedText {
            id: titleText
            objectName: "title"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: rules.title
            textStyle: screen.themeStyle.text("title")
            color: "#333333"
        }
        ThemedText {
            objectName: "description"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            text: rules.description
            textStyle: screen.themeStyle.text("descTxt")
            color: "#333333"
        }
    }

    readonly property classStyle themeStyle: MallTheme.style("PathFinder", Stage.scale)
}
