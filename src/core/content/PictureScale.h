#pragma once

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>

// Which copy of a picture is drawn: a picture is kept at its own size ("name.jpg", scale 1) and at
// two and three times its pixels beside it ("name@2x.jpg", "name@3x.jpg", Qt's naming). The copy
// taken is the smallest that is drawn at no more than MOST_ENLARGED times its pixels, else the
// largest there is; the copies' names are derived from the picture's own path and nothing else.
namespace PictureScale {

// The largest copy kept beside a picture.
inline constexpr int LARGEST = 3;
// A copy is sharp enough while it is drawn at no more than this many times its pixels.
inline constexpr double MOST_ENLARGED = 1.25;

// The size a picture of that size takes when fitted into the frame, its proportions kept; a frame
// with one side 0 is as wide (or as high) as the other side says, the picture as high as it makes.
[[nodiscard]] QSizeF fitted(const QSizeF &frame, const QSizeF &picture);
// The scale of the copy to draw, among the scales there are copies of (1 always is), for a picture
// whose own copy has `picture` pixels drawn at `drawn` device pixels (a stretched picture counts its
// more enlarged side): the smallest drawn at no more than MOST_ENLARGED times its pixels, else the
// largest. A size that is not known (empty) gives 1.
[[nodiscard]] int scaleFor(const QSizeF &drawn, const QSizeF &picture, const QList<int> &available = {1, 2, LARGEST});
// The size to decode a picture of `picture` pixels at, to draw it in `frame` (fitted into it, or
// stretched over it): the size it is drawn at (the frame, for a stretched picture), so that a
// picture much larger than it is drawn costs no more than the pixels it is drawn at; but a picture
// at most MOST_ENLARGED times larger than it is drawn on each side, its own size: scaling it down
// while decoding would hold a second buffer of nearly the same size as the first while it is made,
// for a saving that small. A picture whose size is not known is decoded at the frame. A frame side
// of 0 is not bounded.
// A JPEG (eighthsUnit above 0) is scaled by its decoder as it is decoded, by eighths (1/8 to 7/8);
// any other size is decoded at the next eighth up and then scaled again, with both buffers and
// a third between them alive at once. So it is decoded at the smallest eighth of its size that is
// no smaller than drawn and whose sides are whole multiples of eighthsUnit pixels (the ratio the
// size is divided by for Qt), straight and in one buffer, even where it is hardly larger than
// drawn; where no eighth is, as above.
[[nodiscard]] QSizeF decodeSize(const QSizeF &frame, bool fitted, const QSizeF &picture, int eighthsUnit = 0);
// The pixel ratio Qt takes a local picture file at by its name: N for a name with "@Nx" just before
// its suffix ("name@2x.jpg"), as Qt reads it; 1 for any other name.
[[nodiscard]] int ratioInName(const QString &path);
// How many times its pixels the copy at that scale is drawn.
[[nodiscard]] double enlargement(const QSizeF &drawn, const QSizeF &picture, int scale);
// The file name of the copy at that scale: "@Nx" before the last suffix of the last segment
// ("a/b/name.jpg" -> "a/b/name@2x.jpg", "name" -> "name@2x"); the path itself at scale 1. An
// empty string when the path ends without a file name.
[[nodiscard]] QString pathAt(const QString &path, int scale);
// The same for an address: the copy's path in the address's path, host, query and all else kept.
[[nodiscard]] QUrl urlAt(const QUrl &url, int scale);

} // namespace PictureScale
