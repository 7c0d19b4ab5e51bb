#pragma once

#include <QImage>
#include <QRgb>

// Paints the saved-parking screen's ring once into a transparent picture.
namespace ParkingPainter {

inline constexpr QRgb RING_COLOR = 0x333333;

// The outline of a circle `diameter` across, drawn with a line `lineWidth` wide, centred on a
// transparent square `side` pixels wide.
[[nodiscard]] QImage ring(int side, qreal diameter, qreal lineWidth);

} // namespace ParkingPainter
