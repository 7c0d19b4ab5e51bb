import Vendolo

// The plan of floor 0.
FloorPlan {
    floor: 0
}
