#include "platform/IdleWatch.h"

#include "platform/Clock.h"

#include <QEvent>

IdleWatch::IdleWatch(int timeoutMs, std::unique_ptr<OneShotTimer> timer, QObject *parent)
    : QObject(parent)
    , m_timeoutMs(qMax(1, timeoutMs))
    , m_timer(timer ? std::move(timer) : std::make_unique<SystemOneShotTimer>())
{
    connect(m_timer.get(), &OneShotTimer::timeout, this, &IdleWatch::check);
    noteInput();
}

void IdleWatch::noteInput()
{
    m_lastInput = Clock::nowMSecs();
    // The timer is not restarted on every event: when it fires early, check() waits the rest.
    if (!m_timer->isActive())
        m_timer->start(m_timeoutMs);
}

void IdleWatch::check()
{
    const qint64 quiet = Clock::nowMSecs() - m_lastInput;
    if (quiet >= 0 && quiet < m_timeoutMs) {
        m_timer->start(int(m_timeoutMs - quiet));
        return;
    }
    emit idle(); // a clock set back counts as idle rather than waiting forever
}

bool IdleWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        noteInput();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
