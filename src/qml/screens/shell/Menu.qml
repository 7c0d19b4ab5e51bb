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
        if (index < 0 || index >= grid.count)
            return;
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
        // One stop of the Tab order: the arrows move from tile to tile, Enter opens the tile.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        onActiveFocusChanged: {
            if (activeFocus && currentIndex < 0)
                currentIndex = 0;
        }
        Keys.onReturnPressed: menu.choose(grid.currentIndex)
        Keys.onEnterPressed: menu.choose(grid.currentIndex)
        Keys.onSpacePressed: menu.choose(grid.currentIndex)
        Accessible.role: Accessible.List
        model: items
        delegate: MenuRenderer {
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            tileWidth: grid.width / 3 - 6
            tileHeight: grid.height / 5 - 6
            iconWidth: Stage.width / 4
            focusShown: GridView.isCurrentItem && grid.activeFocus
            onChosen: menu.choose(index)
        }
    }
}
