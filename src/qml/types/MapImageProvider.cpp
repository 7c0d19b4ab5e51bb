#include "MapImageProvider.h"

#include "plan/MapPictures.h"

MapImageProvider::MapImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage MapImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image = MapPictures::instance()->picture(id);
    if (size)
        *size = image.size();
    // Pictures are painted at the size they are shown at; a request for another size is honoured.
    if (!image.isNull() && requestedSize.isValid() && requestedSize != image.size())
        image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
