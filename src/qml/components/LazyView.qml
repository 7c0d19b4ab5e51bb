import QtQuick

// An OverlayView hidden at start: its file is read and the view made the first time it is shown,
// then kept. show(text) and hide() reach the view; its objectName is viewName.
Loader {
    id: lazy

    property string viewName

    function show(text: string) {
        lazy.active = true;
        (lazy.item as OverlayView).show(text);
    }
    function hide() {
        (lazy.item as OverlayView)?.hide();
    }

    active: false
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    onLoaded: lazy.item.objectName = lazy.viewName
}
