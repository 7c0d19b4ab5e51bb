import Vendolo

// The stores and restaurants of one category, to find one on the plan.
DirectoryPickerScreen {
    styleClass: "AllShops"
    listsCategories: false
    titleText: qsTr("SEARCH FOR A STORE ON MAP")
    promptText: qsTr("Select a store")
}
