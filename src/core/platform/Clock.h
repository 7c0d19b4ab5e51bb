#pragma once

#include <QtGlobal>

#include <functional>

// The device clock behind one seam, so that tests can say what time it is.
namespace Clock {

// Now, in milliseconds since the Unix epoch (UTC).
[[nodiscard]] qint64 nowMSecs();

// Test-only: the clock reads the given function instead of the system's; an empty one restores it.
void setSource(std::function<qint64()> source);

} // namespace Clock
