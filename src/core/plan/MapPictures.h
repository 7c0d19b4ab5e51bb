#pragma once

#include "foundation/Singleton.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

// The pictures the map screens paint (markers, route lines, tap-target skins, loaded plans), kept
// by name so that the views can show them without encoding them. Each put() gives a new key, so a
// view that shows the key again sees the new picture and never a cached old one. The plans are kept
// as their files are (a few kilobytes each, against megabytes decoded) and decoded at each request:
// only a view that shows one holds its pixels, and a screen not shown holds none.
class MapPictures : public Singleton<MapPictures>
{
public:
    // Stores the picture under `name` (replacing the one held) and returns the key to show it by:
    // "<name>/<serial>".
    QString put(const QString &name, const QImage &picture);
    // As put(), for a picture kept encoded (PNG, JPEG) and decoded each time it is asked for.
    QString putEncoded(const QString &name, const QByteArray &encoded);
    // The picture of a key, or of a bare name; a null image when there is none.
    [[nodiscard]] QImage picture(const QString &key) const;
    void remove(const QString &name);

    // An encoded picture decoded, or a null image with the reason in `error`.
    [[nodiscard]] static QImage decode(const QByteArray &encoded, QString *error = nullptr);

private:
    mutable QMutex m_mutex; // the image provider may be asked from a loader thread
    QHash<QString, QImage> m_pictures;
    QHash<QString, QByteArray> m_encoded;
    quint64 m_serial = 0;
};
