#pragma once

#include <QRectF>
#include <QSizeF>

// How a loaded picture is placed in its frame: a picture taller than wide is fitted inside the frame,
// a wider one (or a square) is scaled to the frame's width; either way it is centred in the frame.
namespace PictureFit {
[[nodiscard]] QRectF fit(const QSizeF &picture, const QSizeF &frame);
// Scaled to the width keeping its proportions and centred (the language screen's background).
[[nodiscard]] QRectF toWidthCentred(const QSizeF &picture, const QSizeF &stage);
} // namespace PictureFit
