import Vendolo

// The restaurants of one restaurant category; the list starts from the top at each showing.
DirectoryRecordsScreen {
    recordTag: "restaurant"
    selectedEvent: "restaurantSelected"
    titleIta: "Ristoranti"
    titleEng: "Restaurants"
    icon: "restaurants_small"
    richText: false
    keepsScrollPosition: false
}
