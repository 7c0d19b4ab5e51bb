import Vendolo

// The store categories, under the store search button.
DirectoryCategoriesScreen {
    feedKind: "shops"
    titleIta: "Negozi"
    titleEng: "Stores"
    searchIta: "Cerca un negozio"
    searchEng: "Search for a shop"
    icon: "stores_small"
    replaceReference: false
    richText: true
}
