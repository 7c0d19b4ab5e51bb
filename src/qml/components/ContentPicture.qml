import QtQuick
import Vendolo

// A picture of the content (a store's logo or front, a news, gallery or gift picture, a full-screen
// picture) drawn sharp and decoded no larger than it is drawn: the image rule gives the copy of
// `original` for the frame it is drawn in (its 2× or 3× copy where the picture itself would be
// enlarged beyond 1.25×). A copy that cannot be had shows `original` instead, and a host that lacks
// one is not asked for copies again; `failed` says that the picture itself could not be shown.
Image {
    id: image

    // The picture the image rule chose for the content (its own, 1× copy); empty: none.
    property url original
    // The frame the picture is drawn in, in item units; a side of 0 is not bounded.
    property real frameWidth: width
    property real frameHeight: height
    // Fitted into the frame, its proportions kept; false: stretched over it.
    property bool fitted: true
    // False releases the picture (a screen that is not shown).
    property bool shown: true
    // (A copy that fails is not the picture failing: `original` is asked for in its place.)
    readonly property bool failed: status === Image.Error && String(source) === String(original)

    // The size of `original` as loaded, when the rule cannot read it from a file.
    property size originalSize: Qt.size(0, 0)
    // The copy could not be loaded: `original` shows.
    property bool copyFailed: false
    readonly property real pixelRatio: Screen.devicePixelRatio
    // Set once the item is made and laid out: a frame's passing sizes while it is made would each
    // load a copy of their own.
    property bool settled: false

    // Shown once: from then on the copy and its size are kept while the picture is released, so
    // that releasing it asks for nothing at a passing size. Nothing is worked out before that.
    property bool wasShown: false

    Component.onCompleted: {
        settled = true;
        wasShown = wasShown || shown;
    }
    onShownChanged: if (shown) wasShown = true

    onOriginalChanged: {
        copyFailed = false;
        originalSize = Qt.size(0, 0);
    }
    // The copy for the frame. Nothing is chosen before the frame has a size: the copy depends on it.
    readonly property url copy: !settled || !(shown || wasShown) || String(original) === ""
                                || (frameWidth <= 0 && frameHeight <= 0) ? ""
        : (copyFailed ? original
                      : ImageRule.sharpSource(original, frameWidth * pixelRatio, frameHeight * pixelRatio, fitted,
                                              originalSize.width, originalSize.height))
    // Decoded once, at the pixels it is drawn at as the image rule gives them (a JPEG at an eighth
    // of its size, another picture whole where it is hardly larger), rounded up so that it is
    // never enlarged as it is drawn.
    readonly property size decodeSize: {
        if (String(copy) === "")
            return Qt.size(0, 0);
        const size = ImageRule.decodeSize(copy, frameWidth, frameHeight, fitted, pixelRatio);
        return Qt.size(Math.ceil(size.width), Math.ceil(size.height));
    }
    sourceSize.width: decodeSize.width
    sourceSize.height: decodeSize.height
    // Asked for once the source size is the one to decode at (both its sides): a picture asked for
    // before it would be decoded at the size before, and then again.
    source: shown && sourceSize.width === decodeSize.width && sourceSize.height === decodeSize.height ? copy : ""
    asynchronous: true
    smooth: true
    onStatusChanged: {
        const showing = String(source);
        if (status === Image.Error && showing !== "" && showing !== String(original)) {
            ImageRule.copyMissing(source);
            copyFailed = true;
        } else if (status === Image.Ready && showing === String(original) && originalSize.width === 0) {
            originalSize = Qt.size(implicitWidth, implicitHeight);
        }
    }
}
