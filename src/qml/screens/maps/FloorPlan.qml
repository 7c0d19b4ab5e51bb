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

    FloorPlanController {
        id: rules
        planWidth: screen.width
        onSettled: {
            plan.viewport.frame = plan.viewport.frameFor(
                Qt.rect(0, header.height, screen.width, screen.height - header.height));
            plan.viewport.fit(rules.planImageSize, Stage.small ? -6 : 0, screen.height);
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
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
            source: MapImages.url(rules.planPicture)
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
                Accessible.name: DataManager.all.length >= 0 ? SpokenText.placeName("", target.code) : ""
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
        height: Stage.small ? 80 : 100
        title: rules.title
        subTitle: ""
        iconTexture: Icons.map_small
    }
}
