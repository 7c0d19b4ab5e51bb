import Vendolo

// The restaurant categories, under the restaurant search button.
DirectoryCategoriesScreen {
    feedKind: "restaurants"
    titleText: qsTr("Restaurants")
    searchText: qsTr("Search for a restaurant")
    icon: "restaurants_small"
    replaceReference: true
    richText: false
}
