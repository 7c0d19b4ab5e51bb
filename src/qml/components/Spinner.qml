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
    // Listed once the window has drawn its first frame, which never shows a spinner (below).
    property var frames: Stage.firstFrameDrawn ? Textures.spinnerFrames(look) : []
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

    // Only the current frame is drawn; each frame is decoded the first time it is shown and then
    // kept in the pixmap cache, so a hidden spinner costs nothing at start-up. Nor is one decoded
    // before the window's first frame is drawn: it comes with the next frame, and a load that ends
    // before the first frame (the local content of a start offline) never draws one.
    Image {
        objectName: "spinnerFrame"
        anchors.fill: parent
        source: spinner.visible && Stage.firstFrameDrawn ? spinner.currentSource : ""
        sourceSize.width: spinner.width
        sourceSize.height: spinner.height
    }
}
