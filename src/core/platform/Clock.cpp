#include "platform/Clock.h"

namespace {
std::function<qint64()> &source()
{
    static std::function<qint64()> s_source;
    return s_source;
}
} // namespace

namespace Clock {

qint64 nowMSecs()
{
    return source() ? source()() : QDateTime::currentMSecsSinceEpoch();
}

QDateTime now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMSecs(), Qt::LocalTime);
}

void setSource(std::function<qint64()> fn)
{
    source() = std::move(fn);
}

} // namespace Clock
