/*
 * Computes positions and sizes from the size class, with fixed values for Small and Large and a
 * third case for the rest.
 */
#include "shell/ShellGeometry.h"

#include <algorithm>

using SizeClass::Large;
using SizeClass::Small;

qreal ShellGeometry::logoHeight(SizeClass::Class c, const QSizeF &own, qreal stageWidth, qreal buttonsWidth)
{
    const qreal height = c == Small ? 60 : (c == Large ? 150 : own.height());
    // Without a stage width, which defaults to 0, or a usable own size there is no room to work
    // out.
    if (stageWidth <= 0 || own.width() <= 0 || own.height() <= 0)
        return height;
    // Large, own size 400 × 200, stage 600, buttons 300: room is 600 - 20 - 10 - 300 = 270, which
    // allows a height of 135 instead of 150. Buttons that leave no room give 0.
    const qreal room = std::max<qreal>(0, stageWidth - logoX(c) - LOGO_GAP - buttonsWidth);
    return std::min(height, room * own.height() / own.width());
}

QSizeF ShellGeometry::toggleSize(SizeClass::Class c)
{
    return c == Small ? QSizeF(60, 40) : (c == Large ? QSizeF(130, 120) : QSizeF(90, 70));
}

QRectF ShellGeometry::toggleRect(SizeClass::Class c, qreal stageWidth, qreal logoHeight)
{
    const QSizeF s = toggleSize(c);
    // A logo lower than the toggle makes y negative: Small with logo height 30 gives -5.
    return {stageWidth - 20 - s.width(), (logoHeight - s.height()) / 2, s.width(), s.height()};
}

QSizeF ShellGeometry::headerButtonSize(SizeClass::Class c, const QSizeF &skin)
{
    return c == Small ? QSizeF(64, 60) : (c == Large ? QSizeF(144, 150) : skin);
}

QSizeF ShellGeometry::flagSize(SizeClass::Class c, const QSizeF &skin)
{
    return c == Small ? QSizeF(100, 65) : (c == Large ? QSizeF(300, 200) : skin);
}

QRectF ShellGeometry::flagRect(SizeClass::Class c, const QSizeF &stage, const QSizeF &skin, bool italian)
{
    const QSizeF s = flagSize(c, skin);
    const qreal bottom = c == Small ? 60 : (c == Large ? 250 : 100);
    const qreal side = c == Small ? 40 : (c == Large ? 150 : 60);
    // On a Small stage 400 wide the Italian flag starts at 40 and the English one at 400 - 40 -
    // 100 = 260.
    const qreal x = italian ? side : stage.width() - side - s.width();
    return {x, stage.height() - bottom - s.height(), s.width(), s.height()};
}
