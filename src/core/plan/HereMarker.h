#pragma once

#include "plan/MapMarker.h"

#include <QRgb>
#include <QString>

// A kiosk's own place on the plans of its floor: the "You are here" marker, in a colour no other
// marker has, its label placed by the plans' label rules like every marker's.
namespace HereMarker {

inline constexpr QRgb COLOR = 0x6A1B9A;

// The kiosk's place (Settings::kioskLocation), empty when the app is no kiosk or has none.
[[nodiscard]] QString place();
// The floor of the kiosk's place, -1 without one.
[[nodiscard]] int floor();
// The marker at the kiosk's place for a plan of `floor` shown at `planScale`, its label text grown
// by `markerScale`; not visible on another floor or without a place.
[[nodiscard]] MapMarker on(int floor, qreal planScale, qreal markerScale);
// "You are here" / "Sei qui".
[[nodiscard]] QString label();

} // namespace HereMarker
