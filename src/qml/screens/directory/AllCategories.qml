import Vendolo

// The categories of the whole directory, to find a store on the plan.
DirectoryPickerScreen {
    styleClass: "AllCategories"
    listsCategories: true
    titleText: qsTr("SEARCH FOR A STORE ON MAP")
    promptText: qsTr("Select a category")
}
