#pragma once

#include "platform/OneShotTimer.h"

#include <QObject>

#include <memory>

// Notices when nobody has touched the app for a while (the kiosk's way back to its start). Every
// input event counts (as an event filter on the application); idle() is emitted once after the
// set time without any, and again only after new input. The time comes from the clock seam and
// the wait from a one-shot timer, so tests run it in no time.
class IdleWatch : public QObject
{
    Q_OBJECT
public:
    explicit IdleWatch(int timeoutMs, std::unique_ptr<OneShotTimer> timer = {}, QObject *parent = nullptr);

    [[nodiscard]] int timeoutMs() const { return m_timeoutMs; }
    // Input now: the wait starts again.
    void noteInput();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void idle();

private:
    void check();

    int m_timeoutMs;
    std::unique_ptr<OneShotTimer> m_timer;
    qint64 m_lastInput = 0;
};
