import Vendolo

// The categories of the whole directory, to choose where a route starts.
DirectoryPickerScreen {
    styleClass: "PathShopsCategories"
    listsCategories: true
    titleIta: "PERCORSO DA UN ALTRO NEGOZIO"
    titleEng: "DIRECTIONS FROM ANOTHER STORE"
    promptIta: "Da dove parti?"
    promptEng: "Where do you start from?"
}
