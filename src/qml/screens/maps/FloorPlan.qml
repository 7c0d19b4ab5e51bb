pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A floor plan screen: the floor's plan at the screen's full width under its header, zoomed and
// panned in a plan view, with an invisible tap target over every unit that raises "shopSelected"
// with the unit's code. Floor0, Floor1 and Floor2 are this screen with their floor number.
ScreenBase {
    id: screen

    property alias floor: rules.floor
    readonly property FloorPlanController controller: rules
    readonly property PlanView planView: plan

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
        // The building as large as the panel under the header allows, centred in it.
        planWidth: plan.viewport.fittedWidth(rules.planImageSize, rules.drawnRect, screen.panel) || screen.width
        stageWidth: Stage.width
        onSettled: {
            plan.viewport.fitDrawn(rules.planImageSize, rules.drawnRect, screen.panel);
        }
    }

    // The plan's own surround, so that no white band is left around it.
    Rectangle {
        anchors.fill: parent
        color: rules.surroundColor
    }

    // While the plan loads; once it is shown the spinner stops and goes.
    Spinner {
        objectName: "planSpinner"
        look: "dark"
        visible: !rules.planShown
        x: (screen.width - width) / 2
        y: (screen.height - height) / 2 - 50
    }

    PlanView {
        id: plan
        objectName: "planView"
        anchors.fill: parent
        kind: PlanViewport.Floor
        visible: rules.planShown

        Image {
            objectName: "plan"
            width: plan.viewport.bound.width
            height: plan.viewport.bound.height
            // Released while the screen is not shown.
            source: screen.visible ? MapImages.url(rules.planPicture) : ""
            smooth: true
            mipmap: true
        }

        // The invisible squares, in number order: where two overlap, the higher number is on top.
        Repeater {
            model: rules.targets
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
                Accessible.name: rules.namesRevision >= 0 ? rules.nameOf(target.code) : ""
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

    // The store names, over the plan but drawn at the screen's own resolution: the controller says
    // which show at the present zoom and where, none overlapping another.
    Item {
        id: labelLayer
        objectName: "labelLayer"
        anchors.fill: plan
        visible: rules.planShown

        // The labels keep to the screen under the header.
        function layout(): void {
            rules.layoutLabels(plan.viewport.scaleX,
                               Qt.rect(-plan.viewport.x, header.height - plan.viewport.y, width, height - header.height));
        }
        onWidthChanged: layout()
        onHeightChanged: layout()

        Connections {
            target: plan.viewport
            function onTransformChanged() {
                labelLayer.layout();
            }
        }

        Repeater {
            model: rules.labels.length
            delegate: Rectangle {
                id: label
                required property int index
                readonly property var entry: rules.labels[index] ?? ({})
                objectName: "label_" + (entry.code ?? "")
                visible: (entry.text ?? "") !== ""
                x: plan.viewport.x + (entry.x ?? 0)
                y: plan.viewport.y + (entry.y ?? 0)
                width: entry.width ?? 0
                height: entry.height ?? 0
                radius: height / 4
                color: "#e6ffffff"
                border.color: "#9aa3af"
                border.width: 1

                Text {
                    anchors.centerIn: parent
                    text: label.entry.text ?? ""
                    textFormat: Text.PlainText
                    color: "#263238"
                    font: rules.labelFont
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
