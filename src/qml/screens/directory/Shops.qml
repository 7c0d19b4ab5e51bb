import Vendolo

// The stores of one store category; the list keeps its place when the visitor comes back.
DirectoryRecordsScreen {
    recordTag: "shop"
    selectedEvent: "shopSelected"
    titleText: qsTr("Stores")
    icon: "stores_small"
    richText: true
    keepsScrollPosition: true
}
