/*
 * Holds pictures by name in two tables, one decoded and one encoded, behind a single mutex.
 * Storing returns a key with a fresh serial; looking up drops the serial and uses the name, so an
 * older key yields whatever the name holds now. Encoded pictures are decoded anew on each lookup.
 */
#include "plan/MapPictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutexLocker>

QString MapPictures::put(const QString &name, const QImage &picture)
{
    QMutexLocker lock(&m_mutex);
    // Lookup tries the decoded table first, so a name must live in one table only.
    m_encoded.remove(name);
    m_pictures.insert(name, picture);
    return name + QLatin1Char('/') + QString::number(++m_serial);
}

QString MapPictures::putEncoded(const QString &name, const QByteArray &encoded)
{
    QMutexLocker lock(&m_mutex);
    m_pictures.remove(name);
    m_encoded.insert(name, encoded);
    return name + QLatin1Char('/') + QString::number(++m_serial);
}

QImage MapPictures::picture(const QString &key) const
{
    // Cutting at the last slash lets names contain slashes themselves: "a/b/7" gives "a/b".
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? key : key.left(slash);
    QByteArray encoded;
    {
        QMutexLocker lock(&m_mutex);
        const auto held = m_pictures.constFind(name);
        if (held != m_pictures.cend())
            return *held;
        encoded = m_encoded.value(name);
    }
    // Decoded outside the lock: the image provider's other requests need not wait for it.
    return encoded.isEmpty() ? QImage() : decode(encoded);
}

void MapPictures::remove(const QString &name)
{
    QMutexLocker lock(&m_mutex);
    m_pictures.remove(name);
    m_encoded.remove(name);
}

QImage MapPictures::decode(const QByteArray &encoded, QString *error)
{
    QBuffer buffer;
    buffer.setData(encoded);
    // The reader opens the buffer itself, and finds the format from the content.
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}
