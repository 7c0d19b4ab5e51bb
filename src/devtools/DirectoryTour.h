#pragma once

#include "ScreenTour.h"

// The screenshot tour's ways into the directory, the pickers and the item detail: through the
// menu and Main's events, with the first category and record of the loaded content as payloads.
namespace DirectoryTour {

// Empty for a screen these ways do not lead to.
[[nodiscard]] QList<ScreenTour::Step> stepsTo(const QString &screenId);

} // namespace DirectoryTour
