import Vendolo

// Step one of the bay choice: the colour zones of the parking document.
ParkingChoiceScreen {
    styleClass: "Parking1"
    actionText: qsTr("Select color")
    kind: ParkingLayout.ColorTile
    eventName: "colorSelected"
    loadsZones: true
    renderer: ColorRenderer {}
}
