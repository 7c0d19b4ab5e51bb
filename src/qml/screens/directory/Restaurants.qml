import Vendolo

// The restaurants of one restaurant category; the list starts from the top at each showing.
DirectoryRecordsScreen {
    recordTag: "restaurant"
    selectedEvent: "restaurantSelected"
    titleText: qsTr("Restaurants")
    icon: "restaurants_small"
    richText: false
    keepsScrollPosition: false
}
