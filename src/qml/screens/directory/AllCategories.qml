import Vendolo

// The categories of the whole directory, to find a store on the plan.
DirectoryPickerScreen {
    styleClass: "AllCategories"
    listsCategories: true
    titleIta: "CERCA UN NEGOZIO SULLA MAPPA"
    titleEng: "SEARCH FOR A STORE ON MAP"
    promptIta: "Seleziona una categoria"
    promptEng: "Select a category"
}
