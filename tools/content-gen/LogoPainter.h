#pragma once

#include "MallContent.h"

#include <QImage>

// Paints a store's logo: its name in the category's lettering, with the category's badge shape and
// pictogram, in a colour of the category's family that differs from store to store.
class LogoPainter
{
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 160;

    [[nodiscard]] static QImage paint(const Outlet &outlet, const CategoryStyle &style, int scale = 1);
};
