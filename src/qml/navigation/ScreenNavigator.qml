pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// Shows one registered screen at a time and slides between them in 0.5 s. Each screen's slot and
// view are made on its first showing and kept for the rest of the run.
Item {
    id: navigator

    // The slots made so far, by screen id (a screen once shown is kept).
    property var slots: ({})
    property string current: ""
    readonly property int slideDuration: 500
    readonly property bool sliding: slide.running

    // Raised by the shown screens, with the id of the screen that raised it.
    signal screenEvent(string screenId, string name, var payload)

    // Clipped only while sliding, so that a screen may draw over the header above it.
    clip: sliding

    // The slot of a screen made so far, else null.
    function loaderFor(id: string): ScreenSlot {
        return (navigator.slots[id] as ScreenSlot) ?? null;
    }

    // The slot of a registered screen, made on first use; null for an id that is not registered.
    function slotFor(id: string): ScreenSlot {
        const made = loaderFor(id);
        if (made)
            return made;
        const source = ScreenCatalog.sourceFor(id);
        if (source === "")
            return null;
        const l = slotComponent.createObject(navigator, { screenId: id, screenSource: source }) as ScreenSlot;
        navigator.slots[id] = l;
        return l;
    }

    function ensureLoaded(id: string): ScreenBase {
        const l = slotFor(id);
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
        const next = slotFor(id);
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
        for (const id in navigator.slots) {
            const screen = (navigator.slots[id] as ScreenSlot).item as ScreenBase;
            if (screen && ScreenCatalog.declaresOperation(screen, "clearInput"))
                screen["clearInput"]();
        }
    }

    function call(id: string, operation: string, args: var) {
        callOn(ensureLoaded(id), operation, args);
    }

    Component {
        id: slotComponent
        ScreenSlot {
            id: page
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
            // What the screens dropped as they were hidden (their texts' and targets' objects) is
            // collected now, while nothing moves, rather than left to grow the script heap.
            gc();
        }
    }
}
