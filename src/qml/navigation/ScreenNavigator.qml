pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// Shows one registered screen at a time and slides between them in 0.5 s. Each screen is loaded on
// its first showing and kept for the rest of the run.
Item {
    id: navigator

    // [{id, type, source}]
    property var screens: []
    property string current: ""
    readonly property int slideDuration: 500
    readonly property bool sliding: slide.running

    // Raised by the shown screens, with the id of the screen that raised it.
    signal screenEvent(string screenId, string name, var payload)

    // Clipped only while sliding, so that a screen may draw over the header above it.
    clip: sliding

    function loaderFor(id: string): ScreenSlot {
        for (let i = 0; i < pages.count; ++i) {
            const l = pages.itemAt(i) as ScreenSlot;
            if (l && l.screenId === id)
                return l;
        }
        return null;
    }

    function ensureLoaded(id: string): ScreenBase {
        const l = loaderFor(id);
        if (!l)
            return null;
        if (!l.item)
            l.setSource(l.screenSource, { screenId: id });
        return l.item as ScreenBase;
    }

    function callOn(item: ScreenBase, operation: string, args: var) {
        if (!item || operation === "")
            return;
        if (ScreenCatalog.declaresOperation(item, operation))
            item[operation].apply(item, args || []);
        else
            console.warn("screen", item.screenId, "has no operation", operation);
    }

    // direction: 1 forward (from the right), -1 back (from the left), 0 no slide.
    function show(id: string, direction: int, operation: string, args: var) {
        const next = loaderFor(id);
        if (!next)
            return;
        ensureLoaded(id);
        const previous = loaderFor(current);
        slide.complete();
        current = id;
        if (previous && previous !== next && direction !== 0) {
            slide.incoming = next;
            slide.outgoing = previous;
            slide.direction = direction;
            next.x = direction * navigator.width;
            next.visible = true;
            slide.restart();
        } else {
            if (previous && previous !== next)
                navigator.hide(previous);
            next.x = 0;
            next.visible = true;
        }
        // The screen left takes no input any more: keys go to the navigator (and the device keys
        // above it) until the screen shown takes the focus itself.
        if (previous !== next)
            navigator.forceActiveFocus();
        const screen = next.item as ScreenBase;
        screen.showing();
        callOn(screen, operation, args);
    }

    function hide(slot: Item) {
        slot.visible = false;
        const screen = (slot as ScreenSlot).item as ScreenBase;
        if (screen)
            screen.leaving();
    }

    // Every screen loaded so far that takes typed text forgets it.
    function clearInput() {
        for (let i = 0; i < pages.count; ++i) {
            const screen = (pages.itemAt(i) as ScreenSlot).item as ScreenBase;
            if (screen && ScreenCatalog.declaresOperation(screen, "clearInput"))
                screen["clearInput"]();
        }
    }

    function call(id: string, operation: string, args: var) {
        callOn(ensureLoaded(id), operation, args);
    }

    Repeater {
        id: pages
        model: navigator.screens
        delegate: ScreenSlot {
            id: page
            required property var modelData
            screenId: modelData.id
            screenSource: modelData.source
            width: navigator.width
            height: navigator.height
            visible: false
            // Once another screen has been asked for, this one takes no input, even while it is
            // still sliding out.
            enabled: page.screenId === navigator.current

            Connections {
                target: page.item
                ignoreUnknownSignals: true
                function onRaise(name: string, payload: var) {
                    // Only the screen shown speaks for itself.
                    if (page.screenId === navigator.current)
                        navigator.screenEvent(page.screenId, name, payload);
                }
            }
        }
    }

    ParallelAnimation {
        id: slide
        property Item incoming
        property Item outgoing
        property int direction: 1
        NumberAnimation {
            target: slide.incoming
            property: "x"
            to: 0
            duration: navigator.slideDuration
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: slide.outgoing
            property: "x"
            to: -slide.direction * navigator.width
            duration: navigator.slideDuration
            easing.type: Easing.OutCubic
        }
        onFinished: {
            if (slide.outgoing && slide.outgoing !== slide.incoming)
                navigator.hide(slide.outgoing);
        }
    }
}
