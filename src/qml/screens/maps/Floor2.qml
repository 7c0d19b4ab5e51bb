import Vendolo

// The plan of floor 2.
FloorPlan {
    floor: 2
}
