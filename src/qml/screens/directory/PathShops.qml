import Vendolo

// The stores and restaurants of one category, to choose where a route starts.
DirectoryPickerScreen {
    styleClass: "PathShops"
    listsCategories: false
    titleIta: "PERCORSO DA UN ALTRO NEGOZIO"
    titleEng: "DIRECTIONS FROM ANOTHER STORE"
    promptIta: "Da dove parti?"
    promptEng: "Where do you start from?"
}
