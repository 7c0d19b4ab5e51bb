import Vendolo

// Every restaurant once, by name, filtered as the visitor types.
DirectorySearchScreen {
    feedKind: "searchRestaurants"
    selectedEvent: "restaurantSelected"
    titleText: qsTr("Restaurants")
    icon: "restaurants_small"
}
