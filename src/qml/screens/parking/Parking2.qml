import Vendolo

// Step two of the bay choice: the bays of the chosen zone, by number.
ParkingChoiceScreen {
    styleClass: "Parking2"
    actionText: qsTr("Select number")
    kind: ParkingLayout.NumberTile
    eventName: "numberSelected"
    renderer: NumberRenderer {}
}
