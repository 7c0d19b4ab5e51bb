pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A floor plan that the visitor zooms with two fingers (or the mouse wheel) about the pinch centre
// and, once zoomed, pans with one finger (or a mouse drag). The arithmetic is `viewport`'s; this item
// only turns real input into its events and draws the content where it says.
//
// The screen puts its plan image, route line, markers, labels and tap targets inside, laid out at
// zoom 1 from (0, 0) (the content item is as large as `viewport.bound`). When its plan has loaded it
// sets `viewport.frame = viewport.frameFor(area)`, waits `viewport.settleDelay` ms, then calls
// `viewport.fit(imageSize, centreTop, centreHeight)`; `reset()` puts the plan back at rest.
// Taps on the content's own items still reach them: the gestures take the touch only once it moves.
Item {
    id: root

    // PlanViewport.Route or PlanViewport.Floor.
    property alias kind: planViewport.kind
    readonly property PlanViewport viewport: planViewport
    readonly property Item content: plane
    default property alias contentData: plane.data
    // The zoom of one wheel notch (120 eighths of a degree); a notch towards the visitor zooms out.
    property real wheelFactor: 1.25
    readonly property bool pinching: pinch.active
    readonly property bool panning: drag.active

    function reset(): void {
        planViewport.reset();
    }

    PlanViewport {
        id: planViewport
    }

    Item {
        id: plane
        x: planViewport.x
        y: planViewport.y
        width: planViewport.bound.width
        height: planViewport.bound.height
        // While the fingers move, the content is drawn once into a layer at rest resolution and
        // only that picture is rescaled at each move, nearest pixel; the content itself is drawn
        // again, sharp, when the pinch ends.
        layer.enabled: planViewport.pinching
        transform: Scale {
            xScale: planViewport.scaleX
            yScale: planViewport.scaleY
        }
    }

    PinchHandler {
        id: pinch

        // The handler's scale when the last event was passed on, whether the next one begins the
        // pinch, and where the fingers' centre was (the centroid is gone once the pinch has ended).
        property real lastScale: 1
        property bool beginning: false
        property point lastCentre

        target: null
        minimumPointCount: 2
        maximumPointCount: 2
        // The touch event that starts the pinch also carries its first change of scale: it is passed
        // on as one event, the beginning, with that change.
        onActiveChanged: {
            if (active) {
                lastScale = 1;
                beginning = true;
                lastCentre = centroid.position;
            } else {
                planViewport.zoom(PlanViewport.End, 1, 1, lastCentre);
            }
        }
        onUpdated: {
            if (!active || activeScale <= 0)
                return;
            const factor = activeScale / lastScale;
            lastScale = activeScale;
            lastCentre = centroid.position;
            planViewport.zoom(beginning ? PlanViewport.Begin : PlanViewport.Update, factor, factor, lastCentre);
            beginning = false;
        }
    }

    DragHandler {
        id: drag

        property point lastPosition

        target: null
        maximumPointCount: 1
        // The movement that took the drag past its threshold counts too.
        onActiveChanged: {
            if (!active)
                return;
            planViewport.pan(centroid.position.x - centroid.pressPosition.x,
                             centroid.position.y - centroid.pressPosition.y);
            lastPosition = centroid.position;
        }
        onCentroidChanged: {
            if (!active)
                return;
            planViewport.pan(centroid.position.x - lastPosition.x, centroid.position.y - lastPosition.y);
            lastPosition = centroid.position;
        }
    }

    WheelHandler {
        id: wheel

        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            const notches = event.angleDelta.y / 120;
            if (notches !== 0)
                planViewport.wheelZoom(Math.pow(root.wheelFactor, notches), wheel.point.position);
        }
    }
}
