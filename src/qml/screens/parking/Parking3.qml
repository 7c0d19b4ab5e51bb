import Vendolo

// Step three of the bay choice: the sub-bay letters of the chosen bay.
ParkingChoiceScreen {
    styleClass: "Parking3"
    actionText: qsTr("Select letter")
    kind: ParkingLayout.LetterTile
    eventName: "letterSelected"
    renderer: LetterRenderer {}
}
