pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A floor plan screen: the floor's plan under its header, as large as the space allows, zoomed and
// panned with its numbers and store names, with an invisible tap target over every unit that raises
// "shopSelected" with the unit's code. Floor0, Floor1 and Floor2 are this screen with their floor number.
ScreenBase {
    id: screen

    property alias floor: rules.floor
    readonly property FloorPlanController controller: rules
    readonly property PlanView planView: plan.planView

    // Main's operation: back to rest.
    function reset(): void {
        if (plan.viewport.placed)
            plan.reset();
    }

    onShowing: rules.showing()

    // The area the plan may use: below the header.
    readonly property rect panel: Qt.rect(0, header.height, width, height - header.height)

    FloorPlanController {
        id: rules
    }
    Binding {
        target: rules.scene
        property: "stageWidth"
        value: Stage.width
    }
    // The building as large as the panel under the header allows, centred in it.
    Binding {
        target: rules.scene
        property: "planWidth"
        value: plan.viewport.fittedWidth(rules.scene.planImageSize, rules.scene.drawnRect, screen.panel) || screen.width
    }
    Connections {
        target: rules.scene
        function onSettled(): void {
            plan.viewport.fitDrawn(rules.scene.planImageSize, rules.scene.drawnRect, screen.panel);
        }
    }

    // The plan's own surround, so that no white band is left around it.
    Rectangle {
        anchors.fill: parent
        color: rules.scene.surroundColor
    }

    // While the plan loads; once it is shown the spinner stops and goes.
    Spinner {
        objectName: "planSpinner"
        look: "dark"
        visible: !rules.scene.planShown
        x: (screen.width - width) / 2
        y: (screen.height - height) / 2 - 50
    }

    PlanSceneView {
        id: plan
        objectName: "planView"
        anchors.fill: parent
        kind: PlanViewport.Floor
        scene: rules.scene
        panel: screen.panel

        // The invisible squares, in number order: where two overlap, the higher number is on top.
        Repeater {
            model: plan.inView ? rules.targets : null
            delegate: Item {
                id: target
                required property string code
                required property real squareX
                required property real squareY
                required property real squareSide
                required property string skin
                objectName: "target_" + code
                x: squareX
                y: squareY
                width: squareSide
                height: squareSide

                // Tab stops in number order; Enter opens the unit as a tap on it does.
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                // Named after its store once some screen has loaded the directory.
                Accessible.name: rules.scene.namesRevision >= 0 ? rules.scene.nameOf(target.code) : ""
                Accessible.onPressAction: screen.raise("shopSelected", target.code)
                Keys.onReturnPressed: screen.raise("shopSelected", target.code)
                Keys.onEnterPressed: screen.raise("shopSelected", target.code)
                Keys.onSpacePressed: screen.raise("shopSelected", target.code)

                // The skin stays unseen; the target itself is kept visible for the focus ring.
                Image {
                    anchors.fill: parent
                    source: MapImages.url(target.skin)
                    opacity: 0
                }
                FocusRing {
                    shown: target.activeFocus
                }
            }
        }
        // One handler for all the squares, so that a touch where two overlap reaches only one.
        Item {
            width: plan.viewport.bound.width
            height: plan.viewport.bound.height
            // The targets are what screen readers see of it.
            Accessible.ignored: true
            TapHandler {
                id: tap
                onTapped: {
                    const code = rules.targetAt(tap.point.position);
                    if (code !== "")
                        screen.raise("shopSelected", code);
                }
            }
        }
    }

    SubHeader {
        id: header
        width: screen.width
        height: ComponentGeometry.subHeaderHeight(Stage.sizeClass, Stage.scale)
        title: rules.title
        subTitle: ""
        iconTexture: Icons.map_small
    }
}
