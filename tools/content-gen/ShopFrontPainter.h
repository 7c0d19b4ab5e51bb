#pragma once

#include "MallContent.h"

#include <QImage>

// Paints a store's front as seen from the mall's gallery: the sign with its name, the shop windows
// with goods of its kind on shelves, the door, the lights and the polished floor.
class ShopFrontPainter
{
public:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 264;

    // `view` 0 is the front; 1 is the same front at evening light with its windows dressed differently.
    [[nodiscard]] static QImage paint(const Outlet &outlet, const CategoryStyle &style, int view, int scale = 1);
};
