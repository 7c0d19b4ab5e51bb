#include "plan/PlanLoader.h"

#include "plan/MapPictures.h"
#include "site/MapSite.h"

#include <QTimer>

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
    m_plan = QImage();
    m_picture.clear();
    m_imageSize = {};
}

bool PlanLoader::setWidth(qreal width)
{
    if (qFuzzyCompare(m_width, width))
        return false;
    m_width = width;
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
    const QImage plan = MapSite::readPlan(m_floor, &error);
    if (plan.isNull()) {
        qCWarning(m_category) << "plan of floor" << m_floor << "not readable:" << error;
        return; // the spinner stays in sight
    }
    m_plan = plan;
    m_imageSize = plan.size();
    QTimer::singleShot(m_settleDelay, this, [this, ticket] { adjust(ticket); });
}

void PlanLoader::adjust(int ticket)
{
    if (ticket != m_ticket)
        return;
    m_scale = MapSite::planScale(m_width, m_plan);
    m_picture = MapPictures::instance()->put(m_key, m_plan);
    m_plan = QImage(); // the store holds it now
    m_shown = true;
    emit settled();
}
