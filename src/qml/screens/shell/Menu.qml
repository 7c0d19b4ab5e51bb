pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The hub: thirteen tiles, three across and five down, filling the stage on one page.
ScreenBase {
    id: menu

    // The tiles relabel themselves when the language changes; a reset (after the header's toggle)
    // reads the labels again all the same.
    function reset() {
        items.relabel();
    }

    function choose(index: int) {
        grid.currentIndex = index;
        raise("listSelected", items.get(index));
        grid.currentIndex = -1;
    }

    onShowing: grid.currentIndex = -1

    MenuItemsModel {
        id: items
    }

    GridView {
        id: grid
        objectName: "menuGrid"
        anchors.fill: parent
        cellWidth: width / 3
        cellHeight: height / 5
        interactive: false
        currentIndex: -1
        highlightFollowsCurrentItem: false
        model: items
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
