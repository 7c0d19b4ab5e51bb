#pragma once

#include <QObject>
#include <QTimer>

// A one-shot timer behind an interface, so that tests can run long delays in no time.
class OneShotTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;

signals:
    void timeout();
};

// The real thing, on QTimer.
class SystemOneShotTimer : public OneShotTimer
{
    Q_OBJECT
public:
    explicit SystemOneShotTimer(QObject *parent = nullptr)
        : OneShotTimer(parent)
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &OneShotTimer::timeout);
    }
    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }
    [[nodiscard]] bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};
