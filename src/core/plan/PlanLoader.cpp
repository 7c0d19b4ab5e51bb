#include "plan/PlanLoader.h"

#include <QHash>

#include "plan/MapPictures.h"
#include "site/MapSite.h"

#include <QTimer>

#include <algorithm>

PlanLoader::PlanLoader(const QLoggingCategory &category, int settleDelay, QObject *parent)
    : QObject(parent)
    , m_category(category)
    , m_settleDelay(settleDelay)
{
}

void PlanLoader::load(int floor, const QString &pictureKey)
{
    clear();
    m_floor = floor;
    m_key = pictureKey;
    const int ticket = m_ticket;
    QTimer::singleShot(0, this, [this, ticket] { read(ticket); });
}

void PlanLoader::clear()
{
    ++m_ticket;
    m_shown = false;
    m_plan.clear();
    m_picture.clear();
    m_imageSize = {};
}

void PlanLoader::release()
{
    clear();
    if (!m_key.isEmpty())
        MapPictures::instance()->remove(m_key);
}

bool PlanLoader::setWidth(qreal width)
{
    if (qFuzzyCompare(m_width, width))
        return false;
    m_width = width;
    // A plan already shown follows: the space it may use changed after it settled (the texts over
    // it laid out anew, the window resized).
    if (m_shown && !m_imageSize.isEmpty()) {
        m_scale = MapSite::planScale(width, m_imageSize.width());
        emit settled();
    }
    return true;
}

bool PlanLoader::setSettleDelay(int ms)
{
    if (m_settleDelay == ms)
        return false;
    m_settleDelay = ms;
    return true;
}

void PlanLoader::read(int ticket)
{
    if (ticket != m_ticket)
        return;
    QString error;
    const QByteArray encoded = MapSite::readPlan(m_floor, &error);
    // Decoded here only to be measured and checked: the views decode it again when they show it.
    const QImage plan = encoded.isEmpty() ? QImage() : MapPictures::decode(encoded, &error);
    if (plan.isNull()) {
        qCWarning(m_category) << "plan of floor" << m_floor << "not readable:" << error;
        return; // the spinner stays in sight
    }
    m_plan = encoded;
    m_imageSize = plan.size();
    // A plan file's drawn part is found once, not at every view that shows it again.
    static QHash<QString, QRect> drawnParts;
    const QString file = MapSite::planFile(m_floor);
    auto known = drawnParts.constFind(file);
    if (known == drawnParts.cend())
        known = drawnParts.insert(file, drawnPart(plan));
    m_drawn = *known;
    emit imageRead();
    QTimer::singleShot(m_settleDelay, this, [this, ticket] { adjust(ticket); });
}

QRect PlanLoader::drawnPart(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb surround = rgb.isNull() ? 0 : rgb.pixel(0, 0);
    int left = rgb.width(), top = rgb.height(), right = -1, bottom = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (line[x] == surround)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return rgb.rect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void PlanLoader::adjust(int ticket)
{
    if (ticket != m_ticket)
        return;
    m_scale = MapSite::planScale(m_width, m_imageSize.width());
    m_picture = MapPictures::instance()->putEncoded(m_key, m_plan);
    m_plan.clear(); // the store holds it now
    m_shown = true;
    emit settled();
}
