pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The hub: thirteen tiles, three across and five down, filling the stage on one page.
ScreenBase {
    id: menu

    // Rebuilds the items in the session language (after the header's toggle).
    function reset() {
        grid.model = Shell.menuItems(SessionManager.language);
    }

    function choose(index: int) {
        grid.currentIndex = index;
        raise("listSelected", grid.model[index]);
        grid.currentIndex = -1;
    }

    onShowing: grid.currentIndex = -1

    GridView {
        id: grid
        objectName: "menuGrid"
        anchors.fill: parent
        cellWidth: width / 3
        cellHeight: height / 5
        interactive: false
        currentIndex: -1
        highlightFollowsCurrentItem: false
        model: Shell.menuItems(SessionManager.language)
        delegate: MenuRenderer {
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            tileWidth: grid.width / 3 - 6
            tileHeight: grid.height / 5 - 6
            iconWidth: Stage.width / 4
            onChosen: menu.choose(index)
        }
    }
}
