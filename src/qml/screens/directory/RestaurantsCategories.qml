import Vendolo

// The restaurant categories, under the restaurant search button.
DirectoryCategoriesScreen {
    feedKind: "restaurants"
    titleIta: "Ristoranti"
    titleEng: "Restaurants"
    searchIta: "Cerca un ristorante"
    searchEng: "Search for a restaurant"
    icon: "restaurants_small"
    replaceReference: true
    richText: false
}
