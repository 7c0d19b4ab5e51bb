import Vendolo

// A bay's tile in the second parking step: its number on the dark face.
ParkingTile {
    kind: ParkingLayout.NumberTile
    styleClass: "NumberRenderer"
}
