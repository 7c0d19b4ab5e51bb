import Vendolo

// A sub-bay's tile in the third parking step: its letter, upper-cased, on the dark face.
ParkingTile {
    kind: ParkingLayout.LetterTile
    styleClass: "LetterRenderer"
}
