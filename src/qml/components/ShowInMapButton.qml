import Vendolo

// Opens a store's place on the map; a label without a skin.
SkinnedButton {
    styleClass: "ShowInMapButton"
}
