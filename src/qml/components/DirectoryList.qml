pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The list of a directory screen: rows labelled by the directory rules, a selection that raises
// its event only when it moves to a row, and the scroll positions the screens ask for.
ListView {
    id: list

    // The records and label rules (DirectoryListModel).
    required property DirectoryListModel rows
    property bool richText: false
    property bool arrows: true
    // The height the rows share on a large stage (ComponentGeometry.sharedRowHeight); 0: each row
    // is its own height.
    property real rowRoom: 0
    // The row last chosen; -1 when none. Cleared by the screen at each showing.
    property int selectedIndex: -1

    // A row was chosen: its record.
    signal chosen(var record)

    // Chooses a row, as a tap on it does: raises chosen only when the selection moves to it.
    function choose(index: int) {
        if (index < 0 || index >= count || selectedIndex === index)
            return;
        selectedIndex = index;
        chosen(rows.recordAt(index));
    }
    function clearSelection() {
        selectedIndex = -1;
    }
    // The vertical scroll position, counted from the top of the content.
    function scrollTo(position: real) {
        contentY = originY + position;
    }
    readonly property real scrollPosition: contentY - originY

    model: rows
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // One stop of the Tab order; the arrows move from row to row and Enter chooses the row.
    activeFocusOnTab: true
    keyNavigationEnabled: true
    Keys.onReturnPressed: list.choose(list.currentIndex)
    Keys.onEnterPressed: list.choose(list.currentIndex)
    Keys.onSpacePressed: list.choose(list.currentIndex)
    Accessible.role: Accessible.List

    delegate: DirectoryRowRenderer {
        id: delegateRow
        width: list.width
        height: ComponentGeometry.sharedRowHeight(implicitHeight, Stage.sizeClass, list.rowRoom, list.count)
        richText: list.richText
        arrow: list.arrows
        selected: delegateRow.index === list.selectedIndex
        focusShown: delegateRow.ListView.isCurrentItem && list.activeFocus
        onTapped: list.choose(delegateRow.index)
    }
}
