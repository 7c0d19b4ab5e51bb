import Vendolo

// The directions page's map picture, opening the map service.
SkinnedButton {
    styleClass: "GeoMapButton"
}
