#include "plan/MapPictures.h"

#include <QMutexLocker>

QString MapPictures::put(const QString &name, const QImage &picture)
{
    QMutexLocker lock(&m_mutex);
    m_pictures.insert(name, picture);
    return name + QLatin1Char('/') + QString::number(++m_serial);
}

QImage MapPictures::picture(const QString &key) const
{
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? key : key.left(slash);
    QMutexLocker lock(&m_mutex);
    return m_pictures.value(name);
}

void MapPictures::remove(const QString &name)
{
    QMutexLocker lock(&m_mutex);
    m_pictures.remove(name);
}
