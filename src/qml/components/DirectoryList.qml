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
    // The row last chosen; -1 when none. Cleared by the screen at each showing.
    property int selectedIndex: -1

    // A row was chosen: its record.
    signal chosen(var record)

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

    delegate: DirectoryRowRenderer {
        id: delegateRow
        width: list.width
        richText: list.richText
        arrow: list.arrows
        selected: delegateRow.index === list.selectedIndex
        onTapped: {
            if (list.selectedIndex === delegateRow.index)
                return;
            list.selectedIndex = delegateRow.index;
            list.chosen(list.rows.recordAt(delegateRow.index));
        }
    }
}
