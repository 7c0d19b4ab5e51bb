import Vendolo

// The store categories, under the store search button.
DirectoryCategoriesScreen {
    feedKind: "shops"
    titleText: qsTr("Stores")
    searchText: qsTr("Search for a shop")
    icon: "stores_small"
    replaceReference: false
    richText: true
}
