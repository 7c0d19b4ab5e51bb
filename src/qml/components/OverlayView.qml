import QtQuick

// A view over the whole window, hidden until show(text) brings it with its text; hide() takes it
// away. Main makes each one the first time it is shown (LazyView).
Item {
    id: overlay

    property string text: ""

    // After show() and after hide(), for what a view does besides appearing and going.
    signal opened()
    signal closed()

    function show(text: string) {
        overlay.text = text;
        overlay.visible = true;
        overlay.opened();
    }
    function hide() {
        overlay.visible = false;
        overlay.closed();
    }

    visible: false
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
}
