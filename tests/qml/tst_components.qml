pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Vendolo

// The shared components as drawn: exact-class button styles, the sub-header at each size class,
// the modal alert with a long message, the spinner's frame sequence, and a content picture whose
// sharper copy cannot be shown; the skins a window's first frame waits for.
TestCase {
    id: test
    name: "Components"
    width: 720
    height: 1280
    visible: true
    when: windowShown

    Component { id: plainButton; PlainButton { text: "OK" } }
    Component { id: backButton; BackButton { text: "OK" } }
    Component { id: searchButton; SearchButton { text: "OK" } }
    Component { id: giftHomeButton; GiftHomeButton { text: "OK" } }
    Component { id: subHeader; SubHeader { title: "NEGOZI" } }
    Component { id: alertComponent; Alert {} }
    Component { id: spinnerComponent; Spinner { running: false } }
    Component {
        id: ringed
        Rectangle {
            width: 200
            height: 100
            color: "#808080"
            property alias ring: ring
            FocusRing { id: ring }
        }
    }
    Component { id: pictureComponent; ContentPicture { width: 600; height: 600 } }
    Component {
        id: recordedPicture
        ContentPicture {
            // The source size at the moment the picture was asked for.
            property size sizeWhenAsked
            width: 600
            height: 600
            onSourceChanged: if (String(source) !== "") sizeWhenAsked = sourceSize
        }
    }

    function cleanup() {
        Stage.resize(test.width, test.height);
    }

    // The focus ring, made the first time it is shown: a blue ring at the control's edge with a white
    // line inside it; hidden again, nothing of it is drawn.
    function test_focusRing() {
        Stage.resize(720, 1280);
        const control = createTemporaryObject(ringed, test);
        const grey = "#808080";
        const at = (image, x, y) => image.pixel(x, y);
        waitForRendering(control);
        let image = grabImage(control);
        verify(Qt.colorEqual(at(image, 1, 50), grey), "at 1, 50: " + at(image, 1, 50));
        compare(control.ring.item, null);

        control.ring.shown = true;
        waitForRendering(control);
        image = grabImage(control);
        verify(Qt.colorEqual(at(image, 1, 50), "#1976d2"), "at 1, 50: " + at(image, 1, 50));
        verify(Qt.colorEqual(at(image, 100, 1), "#1976d2"), "at 100, 1: " + at(image, 100, 1));
        verify(Qt.colorEqual(at(image, 3, 50), "#ffffff"), "at 3, 50: " + at(image, 3, 50));
        verify(Qt.colorEqual(at(image, 100, 50), grey), "at 100, 50: " + at(image, 100, 50));

        control.ring.shown = false;
        waitForRendering(control);
        image = grabImage(control);
        verify(Qt.colorEqual(at(image, 1, 50), grey), "at 1, 50: " + at(image, 1, 50));
        verify(Qt.colorEqual(at(image, 3, 50), grey), "at 3, 50: " + at(image, 3, 50));
    }

    // A 300 × 300 picture drawn at 600 × 600 asks for its 2× copy; a copy that cannot be decoded
    // shows the picture itself, which is not taken for missing.
    function test_brokenCopyShowsThePicture() {
        verify(testContent.serve("gifts") !== "");
        const copy = testContent.packagedDir() + "/data/gifts/candela@2x.jpg";
        verify(testContent.writeFile(copy, "not a picture"));
        const original = ImageRule.packagedSource("data/gifts/candela.jpg");
        verify(String(original) !== "");
        ignoreWarning(new RegExp("candela@2x\\.jpg"));
        const picture = createTemporaryObject(pictureComponent, test, { original: original });
        tryCompare(picture, "status", Image.Ready, 5000);
        compare(String(picture.source), String(original));
        verify(!picture.failed);
        verify(testContent.removeFile(copy));
    }

    // A 2× copy (800 × 520 pixels) of a 300 × 300 picture drawn in a 600 × 600 frame is decoded at
    // the pixels it is drawn at (600 × 390, an eighth the JPEG decoder makes), whatever the fill:
    // not at twice that, as Qt would take a source size of a "@2x" file, nor to cover the frame.
    // It is asked for once, at that size.
    function test_copyDecodedAtItsDrawnPixels_data() {
        return [
            { tag: "stretched into its place", fillMode: Image.Stretch },
            { tag: "fitted by Qt", fillMode: Image.PreserveAspectFit },
        ];
    }
    function test_copyDecodedAtItsDrawnPixels(data) {
        verify(testContent.serve("gifts") !== "");
        const root = testContent.packagedDir();
        const copy = root + "/data/gifts/candela@2x.jpg";
        verify(testContent.copyFile(root + "/server/app_mobile/media/gallery/vendolo-01-atrium.jpg", copy));
        const original = ImageRule.packagedSource("data/gifts/candela.jpg");
        const picture = createTemporaryObject(recordedPicture, test, { original: original, fillMode: data.fillMode });
        tryCompare(picture, "status", Image.Ready, 5000);
        verify(String(picture.source).endsWith("candela@2x.jpg"), picture.source);
        // Qt takes the "@2x" file at two pixels an item unit: its item size is half its pixels.
        compare(Qt.size(picture.implicitWidth * 2, picture.implicitHeight * 2), Qt.size(600, 390));
        compare(picture.sizeWhenAsked, picture.sourceSize);
        verify(testContent.removeFile(copy));
    }

    // Online, neither the copy nor the picture to be had: the picture is missing (not loading for
    // ever), after the copy and then the picture itself were asked for.
    function test_missingPictureAndCopyFail() {
        const origin = testContent.serve("gifts");
        verify(origin !== "");
        testContent.setOnline(true);
        const original = origin + "/media/none.jpg";
        // The copy's answer (the picture's 404, fetched in its place) and the picture's own.
        ignoreWarning(new RegExp("none\\.jpg - server replied: Not Found"));
        ignoreWarning(new RegExp("none\\.jpg - server replied: Not Found"));
        const picture = createTemporaryObject(pictureComponent, test,
                                              { original: original, originalSize: Qt.size(300, 300) });
        tryCompare(picture, "failed", true, 5000);
        compare(String(picture.source), original);
        verify(testContent.requestCount("/media/none@2x.jpg") >= 1);
    }

    function test_exactClassLabels_data() {
        return [
            { tag: "plain button", component: plainButton, family: "Roboto Condensed", size: 28, stock: true },
            { tag: "search button", component: searchButton, family: "Roboto Condensed", size: 40, stock: true },
            { tag: "gift home button", component: giftHomeButton, family: "Roboto Condensed", size: 40, stock: false },
            // Built on the same button, styled by its own entry only: no stock look, no label style.
            { tag: "back button", component: backButton, family: "Open Sans", size: 30, stock: false },
        ];
    }
    function test_exactClassLabels(data) {
        Stage.resize(720, 1280);
        compare(Stage.scale, 1);
        const button = createTemporaryObject(data.component, test);
        verify(button);
        compare(button.stockLook, data.stock);
        compare(button.label.font.family, data.family);
        compare(button.label.font.pixelSize, data.size);
        verify(button.label.font.bold);
    }

    // The stage QML binds to is the one the app sizes and the theme scales: a change of the theme's
    // scale reaches what binds to the stage's.
    function test_stageScaleIsTheThemes() {
        Stage.resize(540, 960);
        const bound = createTemporaryQmlObject("import QtQuick; import Vendolo; QtObject { readonly property real scale: Stage.scale }", test);
        compare(bound.scale, 0.75);
        try {
            MallTheme.scalingEnabled = false;
            compare(MallTheme.scale, 1);
            compare(bound.scale, 1);
        } finally {
            MallTheme.scalingEnabled = true;
        }
        compare(bound.scale, 0.75);
    }

    function test_scaledLabel() {
        Stage.resize(540, 960);
        const button = createTemporaryObject(plainButton, test);
        compare(button.label.font.pixelSize, 21);
    }

    function test_giftHomeButton() {
        const button = createTemporaryObject(giftHomeButton, test);
        compare(button.width, 298);
        compare(button.height, 202);
        compare(button.l.text, "");
        compare(button.l.font.pixelSize, 32);
        button.l.text = "IDEE";
        verify(button.l.y + button.l.height <= button.label.mapToItem(button, 0, 0).y + 1);
    }

    function test_subHeader_data() {
        return [
            { tag: "small", width: 320, height: 80 },
            { tag: "medium", width: 720, height: 100 },
            // A large stage's texts are scaled by its fill scale (1.5 here), and the header with them.
            { tag: "large", width: 1080, height: 150 },
            { tag: "large lying", width: 1920, height: 150, lying: true },
        ];
    }
    function test_subHeader(data) {
        Stage.resize(data.width, data.lying ? data.width * 9 / 16 : data.width * 16 / 9);
        const plain = createTemporaryObject(subHeader, test);
        const withSub = createTemporaryObject(subHeader, test, { subTitle: "ABBIGLIAMENTO" });
        compare(plain.height, data.height);
        compare(plain.width, data.width);
        // A subtitle lifts the title and the icon; nothing reaches the red rule or leaves the top.
        verify(withSub.titleTxt.y < plain.titleTxt.y);
        verify(withSub.icon.y < plain.icon.y);
        verify(!plain.subTitleTxt.visible);
        verify(withSub.subTitleTxt.visible);
        const rule = data.height * 0.96;
        for (const h of [plain, withSub]) {
            verify(h.icon.y >= 0);
            verify(h.icon.y + h.icon.height <= rule);
            verify(h.icon.x + h.icon.width < h.titleTxt.x);
        }
        const subInk = withSub.letters(withSub.subTitleMetrics, withSub.subTitleTxt);
        verify(withSub.subTitleTxt.y + subInk.y + subInk.height <= rule);
        verify(withSub.subTitleTxt.y + subInk.y >= withSub.icon.y + withSub.icon.height);
        compare(withSub.subTitleTxt.x + withSub.subTitleTxt.width / 2, data.width / 2);
        compare(plain.icon.texture, "stores_small");
        if (data.width < 480) {
            compare(plain.icon.width, 50);
            compare(plain.icon.height, 50);
        }
        plain.iconTexture = Icons.parking_small;
        compare(plain.icon.texture, "parcheggio_small");
    }

    function test_alertWithLongMessage() {
        const words = [];
        for (let i = 0; i < 30; ++i)
            words.push("parola" + i);
        const alert = createTemporaryObject(alertComponent, test, { message: words.join(" ") });
        verify(alert);
        const panel = findChild(alert, "panel");
        compare(panel.width, 300);
        compare(panel.height, 200);
        const origin = panel.mapToItem(alert, 150, 100);
        compare(origin.x, alert.width / 2);
        compare(origin.y, alert.height / 2);
        compare(alert.messageTxt.width, 260);
        verify(alert.messageTxt.lineCount > 1);
        // Shrunk to fit above the OK button rather than running under it.
        verify(alert.messageTxt.contentHeight <= alert.messageTxt.height);
        compare(alert.okButton.width, 100);
        compare(alert.okButton.y, 0);
        compare(alert.okButton.text, "OK");
    }

    Component {
        id: underneath
        MouseArea {
            property int clicks: 0
            anchors.fill: parent
            onClicked: ++clicks
        }
    }
    SignalSpy { id: closeSpy; signalName: "close" }

    function test_alertIsModalAndClosesOnOk() {
        const below = createTemporaryObject(underneath, test);
        const alert = alertComponent.createObject(below, { message: "Inserire un indirizzo email valido" });
        compare(alert.parent, test.Window.window.contentItem);
        closeSpy.clear();
        closeSpy.target = alert;
        mouseClick(test, 10, 10);
        compare(below.clicks, 0);
        const ok = alert.okButton;
        mouseClick(ok, ok.width / 2, ok.height / 2);
        compare(closeSpy.count, 1);
        tryVerify(() => findChild(test.Window.window.contentItem, "alert") === null);
        mouseClick(test, 10, 10);
        compare(below.clicks, 1);
    }

    function test_spinnerPlaysFramesInOrder() {
        Stage.resize(720, 1280);
        const dir = "file://" + fixturesDir + "/graphics/spinner/standard/cycle1_stage_istanza_";
        const frames = ["1000001", "10000010", "1000002"].map(n => dir + n + ".svg");
        const spinner = createTemporaryObject(spinnerComponent, test, { frames: frames });
        compare(spinner.width, 100);
        compare(spinner.height, 100);
        compare(spinner.x, 310);
        compare(spinner.y, 540);
        const shown = () => {
            const images = Array.from(spinner.children).filter(c => c.visible && c.source !== undefined);
            return images.length === 1 ? String(images[0].source) : "";
        };
        for (let i = 0; i < 4; ++i) {
            compare(spinner.currentSource, frames[i % 3]);
            compare(shown(), frames[i % 3]);
            spinner.step();
        }
        // Running, the clock moves it on by itself.
        spinner.running = true;
        tryCompare(spinner, "currentFrame", 0);
        tryCompare(spinner, "currentFrame", 2);
    }

    Component {
        id: waitingWindow
        Window { width: 200; height: 100 }
    }

    // Until a window's first frame, skins are decoded on the picture thread and the window is shown
    // once they have come; a hold that is never released keeps it hidden no longer than the limit.
    function test_skinsHoldTheFirstFrame() {
        const window = createTemporaryObject(waitingWindow, test);
        Stage.awaitFirstFrame(window);
        // At a size no other test draws it at, so that it is not in the picture cache yet.
        const button = createTemporaryObject(backButton, test, { width: 123, height: 45 });
        compare(button.skin.status, Image.Loading);
        Stage.showOnceReady(window, false);
        verify(!window.visible);
        tryCompare(window, "visible", true);
        compare(button.skin.status, Image.Ready);
        tryVerify(() => Stage.firstFrameDrawn);
        // Once a frame is drawn, skins are decoded as they are asked for.
        const later = createTemporaryObject(backButton, test, { width: 124, height: 46 });
        compare(later.skin.status, Image.Ready);

        // Nothing held: shown at once.
        const free = createTemporaryObject(waitingWindow, test);
        Stage.showOnceReady(free, false);
        verify(free.visible);

        // Half the limit after the first window was asked for: its limit, still running, does not
        // show the next one.
        const limit = 1000; // the stage's SHOW_LIMIT_MS
        wait(limit / 2);
        const stuck = createTemporaryObject(waitingWindow, test);
        Stage.holdFirstFrame();
        Stage.showOnceReady(stuck, false);
        wait(limit * 0.7);
        verify(!stuck.visible);
        tryCompare(stuck, "visible", true, limit);
        Stage.releaseFirstFrame();
    }

    function test_spinnerLooks() {
        // Each look reads its own frames; with no art in the tree a look has none and shows nothing.
        const standard = createTemporaryObject(spinnerComponent, test);
        const dark = createTemporaryObject(spinnerComponent, test, { look: "dark" });
        compare(standard.frames.length, Textures.spinnerFrames("standard").length);
        compare(dark.frames.length, Textures.spinnerFrames("dark").length);
        if (dark.frames.length > 0)
            verify(String(dark.frames[0]).indexOf("/spinner/dark/") >= 0);
        compare(Textures.spinnerFrames("other").length, 0);
    }
}
