pragma ComponentBehavior: Bound
import QtQuick
import Vendolo

// The saved receipts, oldest first, under the new-receipt button. The list is read afresh at every
// showing.
ScreenBase {
    id: screen

    readonly property alias list: list
    property bool loading: false

    onShowing: {
        list.selectedIndex = -1;
        loading = true;
        DataManager.getTickets();
    }

    Connections {
        target: DataManager
        function onTicketsLoaded() {
            screen.loading = false;
            list.model = DataManager.tickets;
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#f4f1ec"
    }

    SubHeader {
        id: header
        objectName: "subHeader"
        width: screen.width
        height: ComponentGeometry.subHeaderHeight(Stage.sizeClass, Stage.scale, 130)
        title: qsTr("Tickets").toUpperCase()
        subTitle: ""
        iconTexture: Icons.ticket_small
    }

    PlainButton {
        id: newButton
        objectName: "newTicketButton"
        x: 20
        y: header.height + 10
        width: screen.width - 40
        height: Stage.small ? 60 : 100
        text: qsTr("New Ticket")
        onClicked: screen.raise("newTicket", null)
    }

    ListView {
        id: list
        objectName: "list"
        x: 20
        y: newButton.y + newButton.height + 10
        width: screen.width - 40
        height: screen.height - y
        // The row last chosen; -1 when none. Cleared at each showing.
        property int selectedIndex: -1

        clip: true
        boundsBehavior: Flickable.DragOverBounds
        // Scrolls even when the rows do not fill it.
        flickableDirection: Flickable.VerticalFlick
        interactive: true
        // One stop of the Tab order; the arrows move from row to row and Enter opens the receipt.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        Keys.onReturnPressed: list.choose(list.currentIndex)
        Keys.onEnterPressed: list.choose(list.currentIndex)
        Keys.onSpacePressed: list.choose(list.currentIndex)
        Accessible.role: Accessible.List

        function choose(index: int) {
            if (index < 0 || index >= list.count || list.selectedIndex === index)
                return;
            list.selectedIndex = index;
            screen.raise("ticketSelected", list.model[index]);
        }

        delegate: TicketListRenderer {
            id: row
            width: list.width
            selected: row.index === list.selectedIndex
            focusShown: row.ListView.isCurrentItem && list.activeFocus
            onTapped: list.choose(row.index)
        }
    }

    FeedStatus {
        anchors.fill: parent
        busy: screen.loading
    }
}
