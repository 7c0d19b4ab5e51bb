#pragma once

#include "ScreenTour.h"

// The screenshot tour's way through the parking steps: from the menu, the zone with the most bays,
// its first bay with sub-bay letters, and that bay's first letter.
namespace ParkingTour {

// Empty for a screen that is not one of the parking screens.
[[nodiscard]] QList<ScreenTour::Step> stepsTo(const QString &screenId);

} // namespace ParkingTour
