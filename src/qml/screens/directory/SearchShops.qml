import Vendolo

// Every store once, by name, filtered as the visitor types.
DirectorySearchScreen {
    feedKind: "searchShops"
    selectedEvent: "shopSelected"
    titleText: qsTr("Stores")
    icon: "stores_small"
}
