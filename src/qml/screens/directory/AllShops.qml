import Vendolo

// The stores and restaurants of one category, to find one on the plan.
DirectoryPickerScreen {
    styleClass: "AllShops"
    listsCategories: false
    titleIta: "CERCA UN NEGOZIO SULLA MAPPA"
    titleEng: "SEARCH FOR A STORE ON MAP"
    promptIta: "Seleziona un negozio"
    promptEng: "Select a store"
}
