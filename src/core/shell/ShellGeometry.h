#pragma once

#include "theme/SizeClass.h"

#include <QRectF>
#include <QSizeF>

// Where the shell's fixed pieces go in each size class: the header's logo and language toggles, the
// back and menu buttons, the language screen's flags. Stage units throughout.
namespace ShellGeometry {

// The logo's left edge, and the least space between its right edge and the buttons beside it.
[[nodiscard]] constexpr qreal logoX(SizeClass::Class c) { return c == SizeClass::Small ? 10 : 20; }
constexpr qreal LOGO_GAP = 10;
// Logo height: 60 small, 150 large, its own height otherwise; lower where the logo of that height
// (its own size's proportions) would reach within LOGO_GAP of the buttons that take buttonsWidth at
// the header's right, so that none of its letters is covered.
[[nodiscard]] qreal logoHeight(SizeClass::Class c, const QSizeF &own, qreal stageWidth = 0,
                               qreal buttonsWidth = 0);
// The two language toggles share one place and one size.
[[nodiscard]] QSizeF toggleSize(SizeClass::Class c);
// Right edge 20 from the stage's right, centred on the logo's height.
[[nodiscard]] QRectF toggleRect(SizeClass::Class c, qreal stageWidth, qreal logoHeight);
// Back and menu buttons: 64 × 60 small, 144 × 150 large, their skins' size otherwise.
[[nodiscard]] QSizeF headerButtonSize(SizeClass::Class c, const QSizeF &skin);

// The language screen's flags: the Italian one at the left, the English one at the right.
[[nodiscard]] QSizeF flagSize(SizeClass::Class c, const QSizeF &skin);
[[nodiscard]] QRectF flagRect(SizeClass::Class c, const QSizeF &stage, const QSizeF &skin, bool italian);

} // namespace ShellGeometry
