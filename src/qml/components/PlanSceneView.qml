pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// A plan scene as the floor plan screens and the route screen show it, in layers: the plan, the
// units its markers light, the route line, the markers, the screen's own content (the floor screens'
// tap targets), all zoomed and panned together in a plan view; and over them, at the screen's own
// resolution, the units' numbers, the markers' labels and the stores' names, which the scene places
// anew at every zoom and pan. Everything is clipped to `panel`, and the labels keep inside it.
Item {
    id: view

    required property PlanScene scene
    property alias kind: plan.kind
    // The part of this item the plan shows in, in this item's coordinates.
    property rect panel: Qt.rect(0, 0, width, height)
    readonly property PlanView planView: plan
    readonly property PlanViewport viewport: plan.viewport
    // Laid out at zoom 1 over the markers.
    default property alias contentData: extra.data
    // The texts (and the screen's tap targets) are made while the view is shown and dropped while
    // its screen is hidden, as its plan's pixels are: the scene keeps what they show, so they come
    // back as they were.
    readonly property bool inView: view.visible

    function reset(): void {
        plan.reset();
    }
    // The plan's corner the texts were last placed for (the scene keeps their zoom).
    property point labelOrigin: Qt.point(plan.viewport.x, plan.viewport.y)

    // The labels for the zoom and position shown, kept to the panel. While the fingers pinch, the
    // texts as placed are drawn once and rescaled with the plan, as its content is; they are
    // placed anew, sharp, when the pinch ends.
    function layoutLabels(): void {
        const v = plan.viewport;
        if (v.pinching)
            return;
        view.labelOrigin = Qt.point(v.x, v.y);
        view.scene.layoutLabels(v.scaleX, Qt.rect(view.panel.x - v.x, view.panel.y - v.y,
                                                  view.panel.width, view.panel.height));
    }
    onWidthChanged: layoutLabels()
    onHeightChanged: layoutLabels()
    onPanelChanged: layoutLabels()
    Connections {
        target: plan.viewport
        function onTransformChanged(): void {
            view.layoutLabels();
        }
        function onPinchingChanged(): void {
            view.layoutLabels();
        }
    }

    Item {
        id: clipper
        objectName: "planClip"
        // The plan is panned and zoomed inside this panel: what it cuts at its edges is a pan away.
        readonly property bool pans: true
        x: view.panel.x
        y: view.panel.y
        width: view.panel.width
        height: view.panel.height
        clip: true

        PlanView {
            id: plan
            objectName: "planGestures"
            x: -clipper.x
            y: -clipper.y
            width: view.width
            height: view.height
            visible: view.scene.planShown

            Image {
                objectName: "plan"
                width: plan.viewport.bound.width
                height: plan.viewport.bound.height
                // Released while the screen is not shown.
                source: view.visible ? MapImages.url(view.scene.planPicture) : ""
                smooth: true
                mipmap: true
            }
            // The markers' units, their outlines filled in the markers' colours under the line.
            Repeater {
                model: view.scene.markers
                delegate: Rectangle {
                    required property mapMarker modelData
                    objectName: modelData.role + "Unit"
                    visible: modelData.unitRect.width > 0
                    x: modelData.unitRect.x
                    y: modelData.unitRect.y
                    width: modelData.unitRect.width
                    height: modelData.unitRect.height
                    color: Qt.rgba(modelData.color.r, modelData.color.g, modelData.color.b, 0.35)
                    border.color: modelData.color
                    border.width: 2
                }
            }
            // Above the plan, below every marker and label.
            Image {
                objectName: "routeLine"
                width: view.scene.routeSize.width
                height: view.scene.routeSize.height
                visible: view.scene.routeVisible
                source: MapImages.url(view.scene.routePicture)
            }
            Repeater {
                model: view.scene.markers
                delegate: Image {
                    required property mapMarker modelData
                    objectName: modelData.role + "Marker"
                    x: modelData.rect.x
                    y: modelData.rect.y
                    width: modelData.rect.width
                    height: modelData.rect.height
                    source: modelData.picture.startsWith("qrc:") ? modelData.picture : MapImages.url(modelData.picture)
                    smooth: true
                }
            }
            Item {
                id: extra
                width: plan.viewport.bound.width
                height: plan.viewport.bound.height
            }
        }

        // The texts, at the screen's resolution, where the scene put them for this zoom.
        Item {
            id: labelLayer
            objectName: "labelLayer"
            x: -clipper.x
            y: -clipper.y
            width: view.width
            height: view.height
            visible: view.scene.planShown
            // During a pinch: the texts as placed, in one picture, scaled by the zoom since they were
            // placed and moved with the plan's corner.
            layer.enabled: plan.viewport.pinching
            transform: [
                Scale {
                    origin.x: view.labelOrigin.x
                    origin.y: view.labelOrigin.y
                    xScale: plan.viewport.pinching && view.scene.labelZoom > 0 ? plan.viewport.scaleX / view.scene.labelZoom : 1
                    yScale: xScale
                },
                Translate {
                    x: plan.viewport.pinching ? plan.viewport.x - view.labelOrigin.x : 0
                    y: plan.viewport.pinching ? plan.viewport.y - view.labelOrigin.y : 0
                }
            ]

            Repeater {
                model: view.inView ? view.scene.numbers.length : 0
                delegate: Item {
                    id: number
                    required property int index
                    readonly property var entry: view.scene.numbers[index] ?? ({})
                    objectName: "number_" + (entry.code ?? "")
                    visible: (entry.text ?? "") !== ""
                    x: view.labelOrigin.x + (entry.x ?? 0)
                    y: view.labelOrigin.y + (entry.y ?? 0)
                    width: entry.width ?? 0
                    height: entry.height ?? 0

                    Text {
                        anchors.centerIn: parent
                        text: number.entry.text ?? ""
                        textFormat: Text.PlainText
                        color: "#263238"
                        font.family: view.scene.numberFont.family
                        font.bold: true
                        font.pixelSize: Math.max(1, number.entry.size ?? 1)
                    }
                }
            }
            Repeater {
                model: view.inView ? view.scene.labels.length : 0
                delegate: Rectangle {
                    id: label
                    required property int index
                    readonly property var entry: view.scene.labels[index] ?? ({})
                    objectName: "label_" + (entry.code ?? "")
                    visible: (entry.text ?? "") !== ""
                    x: view.labelOrigin.x + (entry.x ?? 0)
                    y: view.labelOrigin.y + (entry.y ?? 0)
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
                        font: view.scene.labelFont
                    }
                }
            }
            // A label moved away from its marker is tied to it by a thin line in its colour.
            Repeater {
                model: view.inView ? view.scene.markerLabels.length : 0
                delegate: Rectangle {
                    id: leader
                    required property int index
                    readonly property var entry: view.scene.markerLabels[index] ?? ({})
                    readonly property point from: Qt.point(view.labelOrigin.x + (entry.markerX ?? 0),
                                                           view.labelOrigin.y + (entry.markerY ?? 0))
                    // The label's nearest point to the marker's centre.
                    readonly property point to: Qt.point(
                        Math.max(view.labelOrigin.x + (entry.x ?? 0), Math.min(from.x, view.labelOrigin.x + (entry.x ?? 0) + (entry.width ?? 0))),
                        Math.max(view.labelOrigin.y + (entry.y ?? 0), Math.min(from.y, view.labelOrigin.y + (entry.y ?? 0) + (entry.height ?? 0))))
                    readonly property real length: Math.hypot(to.x - from.x, to.y - from.y)
                    objectName: (entry.role ?? "") + "Leader"
                    visible: (entry.text ?? "") !== "" && length > 2 * (entry.height ?? 0)
                    x: from.x
                    y: from.y - height / 2
                    width: length
                    height: Math.max(1.5, (entry.height ?? 20) / 10)
                    color: entry.color ?? "transparent"
                    transformOrigin: Item.Left
                    rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
                }
            }
            Repeater {
                model: view.inView ? view.scene.markerLabels.length : 0
                delegate: Rectangle {
                    id: markerLabel
                    required property int index
                    readonly property var entry: view.scene.markerLabels[index] ?? ({})
                    objectName: (entry.role ?? "") + "Label"
                    visible: (entry.text ?? "") !== ""
                    x: view.labelOrigin.x + (entry.x ?? 0)
                    y: view.labelOrigin.y + (entry.y ?? 0)
                    width: entry.width ?? 0
                    height: entry.height ?? 0
                    color: entry.color ?? "transparent"

                    Text {
                        anchors.centerIn: parent
                        text: markerLabel.entry.text ?? ""
                        textFormat: Text.PlainText
                        color: "#ffffff"
                        // The embedded face at 14 pixels, grown with the label.
                        font: MallTheme.fontAt("FuturaCondensedBold", markerLabel.entry.textSize ?? 14, 1)
                    }
                }
            }
        }
    }
}
