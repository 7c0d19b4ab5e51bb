/*
 * Answers from one process-wide replaceable function, or from the system clock while that is
 * empty.
 */
#include "platform/Clock.h"

#include <QDateTime>

namespace {
std::function<qint64()> &source()
{
    // Built on the first call, so static initialisers may use it.
    static std::function<qint64()> s_source;
    return s_source;
}
} // namespace

namespace Clock {

qint64 nowMSecs()
{
    return source() ? source()() : QDateTime::currentMSecsSinceEpoch();
}

void setSource(std::function<qint64()> fn)
{
    source() = std::move(fn);
}

} // namespace Clock
