import Vendolo

// The categories of the whole directory, to choose where a route starts.
DirectoryPickerScreen {
    styleClass: "PathShopsCategories"
    listsCategories: true
    titleText: qsTr("DIRECTIONS FROM ANOTHER STORE")
    promptText: qsTr("Where do you start from?")
}
