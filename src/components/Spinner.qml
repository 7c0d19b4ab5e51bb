pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The loading spinner: its frames, in name order, at 30 frames a second, 100 × 100, centred on the
// stage and raised 50 above its middle. Screens show it while a load runs and hide it when it ends.
Item {
    id: spinner

    // "standard" or "dark".
    property string look: "standard"
    // How far above the stage's middle it sits (the photo pages raise it more).
    property real raise: 50
    property bool running: true
    property var frames: Textures.spinnerFrames(look)
    property int currentFrame: 0
    readonly property string currentSource: frames.length > 0 ? frames[currentFrame] : ""

    // Shows the next frame, from the last back to the first.
    function step() {
        if (frames.length > 0)
            currentFrame = (currentFrame + 1) % frames.length;
    }

    onFramesChanged: currentFrame = 0
    x: ComponentGeometry.spinnerX(Stage.width)
    y: ComponentGeometry.spinnerY(Stage.height, raise)
    width: 100
    height: 100

    Timer {
        interval: 1000 / 30
        repeat: true
        running: spinner.running && spinner.visible && spinner.frames.length > 1
        onTriggered: spinner.step()
    }

    // Every frame is loaded once and kept; only the current one is drawn.
    Repeater {
        model: spinner.frames
        Image {
            required property string modelData
            required property int index
            anchors.fill: parent
            source: modelData
            sourceSize.width: spinner.width
            sourceSize.height: spinner.height
            visible: index === spinner.currentFrame
        }
    }
}
