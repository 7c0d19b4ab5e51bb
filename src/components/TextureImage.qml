pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// One of the app's textures by name, at its size in points times the density scale unless sized
// otherwise; drawn from its vector art at the size it is shown, so it is crisp at every density.
Image {
    id: image

    property string texture
    // The texture's own size in points (invalid when the art is missing).
    readonly property size textureSize: Textures.size(texture)

    source: Textures.url(texture)
    implicitWidth: textureSize.width * Stage.scale
    implicitHeight: textureSize.height * Stage.scale
    sourceSize.width: Math.ceil(width)
    sourceSize.height: Math.ceil(height)
    fillMode: Image.Stretch
    smooth: true
}
