pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// One step of the bay choice: its elements as tiles in centred rows, scrolling without a bar when
// they do not fit. Selecting a tile raises the step's event with the element. Every showing clears
// the selection, so choosing the same tile again raises the event again. The three steps differ
// by the parameters below.
ParkingScreen {
    id: screen

    // A ParkingLayout tile kind.
    required property int kind
    required property string eventName
    // Draws one tile; it gets `element` and `selected`.
    required property Component renderer
    // The first step loads the colour zones itself (asked again on a showing while none have come);
    // the others receive their elements by update().
    property bool loadsZones: false

    property var tiles: []
    property int selectedIndex: -1
    readonly property alias grid: grid

    // The elements to show: a zone's bays or a bay's letters, in document order.
    function update(elements: var) {
        tiles = elements || [];
        grid.contentY = 0;
    }

    function choose(index: int) {
        if (index < 0 || index >= tiles.length)
            return;
        selectedIndex = index;
        raise(eventName, tiles[index]);
    }

    onShowing: {
        selectedIndex = -1;
        if (loadsZones && tiles.length === 0)
            zones.request();
    }

    // The colour zones, for the step that loads them.
    ContentFeed {
        id: zones
        kind: screen.loadsZones ? "park" : ""
        onLoaded: screen.tiles = DataManager.park
    }

    Flickable {
        id: grid
        objectName: "grid"
        x: ParkingLayout.listX(screen.kind)
        y: screen.contentTop
        width: ParkingLayout.listWidth(screen.kind, screen.width)
        height: Math.max(0, screen.height - y)
        contentWidth: width
        contentHeight: ParkingLayout.gridHeight(screen.kind, screen.tiles.length, width, height) + 20
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Repeater {
            model: screen.tiles
            delegate: Item {
                id: slot
                required property var modelData
                required property int index
                readonly property rect cell: ParkingLayout.tile(screen.kind, index, screen.tiles.length, grid.width,
                                                                  grid.height)

                objectName: "tile" + index
                x: cell.x
                y: cell.y
                width: cell.width
                height: cell.height

                // Tab stops in reading order; Enter chooses the tile as a tap on it does.
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: ParkingLayout.spokenName(screen.kind, slot.modelData)
                Accessible.onPressAction: screen.choose(slot.index)
                Keys.onReturnPressed: screen.choose(slot.index)
                Keys.onEnterPressed: screen.choose(slot.index)
                Keys.onSpacePressed: screen.choose(slot.index)
                // A tile reached by the keyboard below the fold scrolls into view.
                onActiveFocusChanged: {
                    if (!activeFocus || !grid.interactive)
                        return;
                    const top = Math.min(slot.y, Math.max(grid.contentY, slot.y + slot.height - grid.height));
                    grid.contentY = Math.max(0, Math.min(top, grid.contentHeight - grid.height));
                }

                Loader {
                    anchors.fill: parent
                    sourceComponent: screen.renderer
                    onLoaded: {
                        item.element = Qt.binding(() => slot.modelData);
                        item.selected = Qt.binding(() => screen.selectedIndex === slot.index);
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: screen.choose(slot.index)
                }
                FocusRing {
                    shown: slot.activeFocus
                }
            }
        }
    }

    // The zones' spinner, or the message with a retry when the zones cannot be had.
    FeedStatus {
        id: status
        objectName: "feedStatus"
        anchors.fill: parent
        contentTop: screen.contentTop
        busy: zones.busy
        unavailable: zones.unavailable
        onRetryRequested: zones.request()
    }
}
