import Vendolo

// The stores and restaurants of one category, to choose where a route starts.
DirectoryPickerScreen {
    styleClass: "PathShops"
    listsCategories: false
    titleText: qsTr("DIRECTIONS FROM ANOTHER STORE")
    promptText: qsTr("Where do you start from?")
}
