pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// One of the app's textures by name, at its size in points times the density scale unless sized
// otherwise; drawn from its vector art at the size it is shown, so it is crisp at every density.
Item {
    id: texture

    property alias texture: texture.name
    property string name
    // The texture's own size in points (invalid when the art is missing).
    readonly property size textureSize: Textures.size(name)
    readonly property alias status: image.status
    // Stretched to the size shown unless told to keep its proportions.
    property alias fillMode: image.fillMode

    implicitWidth: textureSize.width > 0 ? textureSize.width * Stage.scale : 0
    implicitHeight: textureSize.height > 0 ? textureSize.height * Stage.scale : 0

    // Made and laid out: from here on the size is the one shown.
    property bool completed: false
    Component.onCompleted: completed = true

    Image {
        id: image
        anchors.fill: parent
        // Nothing is decoded while the texture is not on the display, nor before the item and
        // those around it are laid out, so that it is decoded once, at the size it is shown at.
        source: texture.completed && texture.visible ? Textures.url(texture.name) : ""
        sourceSize.width: Math.ceil(texture.width)
        sourceSize.height: Math.ceil(texture.height)
        fillMode: Image.Stretch
        smooth: true
        // The skins made before the window's first frame are decoded on Qt Quick's picture thread,
        // beside the making of the rest of the screen, and the window is shown once they have all
        // come (Stage.holdFirstFrame), so that its first frame has them.
        asynchronous: !Stage.firstFrameDrawn
        property bool holding: false
        onStatusChanged: {
            const loading = image.asynchronous && image.status === Image.Loading;
            if (loading === image.holding)
                return;
            image.holding = loading;
            if (loading)
                Stage.holdFirstFrame();
            else
                Stage.releaseFirstFrame();
        }
        Component.onDestruction: if (image.holding) Stage.releaseFirstFrame()
    }
}
