import Vendolo

// The plan of floor 1.
FloorPlan {
    floor: 1
}
