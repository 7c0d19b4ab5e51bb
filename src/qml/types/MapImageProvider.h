#pragma once

#include <QQuickImageProvider>

// Serves the pictures the map screens paint (MapPictures) to QML as "image://vendolomaps/<key>".
class MapImageProvider : public QQuickImageProvider
{
public:
    static inline const QString NAME = QStringLiteral("vendolomaps");

    MapImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
