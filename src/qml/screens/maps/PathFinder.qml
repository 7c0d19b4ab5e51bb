pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The route screen: the destination's floor plan with its marker, and the walking route from a
// chosen start, on one floor or in two legs through an escalator. The rules are the controller's.
ScreenBase {
    id: screen

    readonly property PathFinderController controller: rules
    readonly property PlanView planView: plan

    // Main's operations.
    function update(placeholder: string, kind: string): void {
        rules.update(placeholder, kind);
    }
    function findPath(shop: var): void {
        rules.findPath(shop);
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
        // The building as large as the panel under the texts allows, centred in it.
        planWidth: plan.viewport.fittedWidth(rules.planImageSize, rules.drawnRect, screen.planArea)
                   || plan.viewport.frameFor(Qt.rect(0, 0, screen.width, screen.height)).width
        escalatorSize: Qt.size(escalatorPicture.implicitWidth, escalatorPicture.implicitHeight)
        stageWidth: Stage.width
        onSettled: plan.viewport.fitDrawn(rules.planImageSize, rules.drawnRect, screen.planArea)
        onResetRequested: screen.reset()
    }

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
    }

    // The panel the plan lies in, across the screen's width below the controls, in the plan's own
    // surround colour, so that no white band is left beside, above or below the plan.
    Rectangle {
        objectName: "planPanel"
        y: screen.controlsBottom + 6
        width: screen.width
        height: Math.max(0, screen.height - y)
        color: rules.surroundColor
        visible: rules.planShown
    }

    // Seen whenever no plan is shown; the plan covers it otherwise.
    Spinner {
        look: "dark"
        x: (screen.width - width) / 2
        y: (screen.height - height) / 2 - 50
    }

    PlanView {
        id: plan
        objectName: "planView"
        anchors.fill: parent
        kind: PlanViewport.Route
        visible: rules.planShown
        // What the plan shows, in one sentence for screen readers.
        Accessible.role: Accessible.Graphic
        Accessible.name: rules.spokenSummary

        // Panning reaches every marker and label, not only the plan.
        Binding {
            target: plan.viewport
            property: "contentSize"
            value: Qt.size(Math.max(plan.viewport.bound.width, rules.markersExtent.width),
                           Math.max(plan.viewport.bound.height, rules.markersExtent.height))
        }

        Image {
            objectName: "plan"
            width: plan.viewport.bound.width
            height: plan.viewport.bound.height
            // Released while the screen is not shown.
            source: screen.visible ? MapImages.url(rules.planPicture) : ""
            smooth: true
            mipmap: true
        }
        // The origin's and the destination's units, lit in their markers' colours under the line.
        Repeater {
            model: 2
            delegate: Rectangle {
                id: unit
                required property int index
                readonly property mapMarker marker: index === 0 ? rules.destinationMarker : rules.originMarker
                objectName: index === 0 ? "destinationUnit" : "originUnit"
                visible: marker.visible && marker.unitRect.width > 0
                x: marker.unitRect.x
                y: marker.unitRect.y
                width: marker.unitRect.width
                height: marker.unitRect.height
                radius: width / 2
                color: Qt.rgba(marker.color.r, marker.color.g, marker.color.b, 0.3)
                border.color: marker.color
                border.width: 2
            }
        }
        // Above the plan, below every marker and label.
        Image {
            objectName: "routeLine"
            width: rules.routeSize.width
            height: rules.routeSize.height
            visible: rules.routeVisible
            source: MapImages.url(rules.routePicture)
        }
        MapMarkerView {
            objectName: "destinationMarker"
            marker: rules.destinationMarker
            source: MapImages.url(rules.destinationMarker.picture)
        }
        MapMarkerView {
            objectName: "originMarker"
            marker: rules.originMarker
            source: MapImages.url(rules.originMarker.picture)
        }
        MapMarkerView {
            objectName: "escalatorMarker"
            marker: rules.escalatorMarker
            source: rules.escalatorMarker.picture
        }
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

    // Where the building rests: under the buttons and texts, with room above it and beside it for
    // the label of a marker on its edge, so that neither the labels nor the texts are hidden.
    readonly property rect planArea: {
        const top = controlsBottom + 6 + rules.markerScale * 24;
        const side = rules.markerScale * 50;
        return Qt.rect(side, top, Math.max(0, width - 2 * side), Math.max(0, height - top));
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
