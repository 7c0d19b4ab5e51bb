import Vendolo

// A colour zone's tile in the first parking step: the zone's colour in the white frame, no label.
ParkingTile {
    kind: ParkingLayout.ColorTile
    styleClass: "ColorRenderer"
}
