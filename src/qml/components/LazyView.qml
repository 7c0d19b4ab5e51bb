import QtQuick

// A view hidden at start: its file is read and the view made the first time it is shown, then
// kept. show(text) and hide() reach the view, which has both; its objectName is viewName.
Loader {
    id: lazy

    property string viewName

    function show(text: string) {
        lazy.active = true;
        lazy.item["show"](text);
    }
    function hide() {
        if (lazy.item)
            lazy.item["hide"]();
    }

    active: false
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    onLoaded: lazy.item.objectName = lazy.viewName
}
