#pragma once

#include "MallContent.h"

#include <QImage>

// Paints the mall's pictures that are not about one store: the news posters, the gallery's painted
// views of the mall and the gift-list products.
class ScenePainter
{
public:
    [[nodiscard]] static QImage news(const NewsItem &item, int scale = 1);
    [[nodiscard]] static QImage photo(const Photo &photo, const QSize &size, int scale = 1);
    [[nodiscard]] static QImage gift(const Gift &gift, int scale = 1);
};
