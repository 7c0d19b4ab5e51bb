#pragma once

#include <QRectF>
#include <QSizeF>

// How a loaded picture is placed in its frame: as large as the frame holds it whole, keeping its
// proportions (a landscape photograph in a portrait frame takes the frame's width, and in a frame
// wider than itself, as on a tablet lying down, the frame's height), centred in the frame.
namespace PictureFit {
[[nodiscard]] QRectF fit(const QSizeF &picture, const QSizeF &frame);
// Scaled to the width keeping its proportions and centred (the language screen's background).
[[nodiscard]] QRectF toWidthCentred(const QSizeF &picture, const QSizeF &stage);
} // namespace PictureFit
