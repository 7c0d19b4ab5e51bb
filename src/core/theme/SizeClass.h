#pragma once

#include <QtGlobal>

// The three layout classes of the app, chosen by the stage width.
namespace SizeClass {

enum Class { Small = 0, Medium = 1, Large = 2 };

// Small below 480, large above 900, medium from 480 to 900.
[[nodiscard]] constexpr Class of(qreal stageWidth)
{
    return stageWidth < 480 ? Small : (stageWidth > 900 ? Large : Medium);
}

// Header height per class.
[[nodiscard]] constexpr int headerHeight(Class c)
{
    return c == Small ? 60 : (c == Large ? 150 : 100);
}

} // namespace SizeClass
