import Vendolo

// Every restaurant once, by name, filtered as the visitor types.
DirectorySearchScreen {
    feedKind: "searchRestaurants"
    selectedEvent: "restaurantSelected"
    titleIta: "Ristoranti"
    titleEng: "Restaurants"
    icon: "restaurants_small"
}
