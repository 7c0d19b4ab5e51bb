import Vendolo

// The directions page's map picture, opening the map service.
SkinnedButton {
    accessibleName: text !== "" ? text : qsTr("Open the map")
    styleClass: "GeoMapButton"
}
