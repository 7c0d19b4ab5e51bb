#pragma once

#include "foundation/Singleton.h"

#include <QLoggingCategory>
#include <QObject>
#include <QRectF>
#include <QSizeF>

Q_DECLARE_LOGGING_CATEGORY(lcLifecycle)

class OneShotTimer;

// The app's root object and the owner of its lifecycle: starts the connectivity monitor, ends the
// app after five minutes in the background or when the graphics context is lost, and places the
// start-up background picture until the scene graph is ready.
class Vendolo : public QObject, public Singleton<Vendolo>
{
    Q_OBJECT
    Q_PROPERTY(bool backgroundVisible READ backgroundVisible NOTIFY backgroundChanged)
    Q_PROPERTY(QRectF backgroundRect READ backgroundRect NOTIFY backgroundChanged)
    Q_PROPERTY(bool inBackground READ inBackground NOTIFY inBackgroundChanged)
public:
    static constexpr int SLEEP_MS = 300000;

    // Takes ownership of the timer; a real one-shot timer when none is given.
    explicit Vendolo(OneShotTimer *sleepTimer = nullptr, QObject *parent = nullptr);
    ~Vendolo() override;

    // Start-up: the connectivity monitor first.
    void startUp();

    void applicationStateChanged(Qt::ApplicationState state);
    void activate();
    void deactivate();
    void contextCreated();
    void contextLost();

    // The stage changed size: the background picture (of pictureSize) is fitted to it.
    void resize(const QSizeF &stage);
    void setBackgroundPictureSize(const QSizeF &size);
    // Scaled to the stage's height keeping its proportions and centred horizontally, at the top.
    [[nodiscard]] static QRectF backgroundGeometry(const QSizeF &picture, const QSizeF &stage);

    [[nodiscard]] bool backgroundVisible() const { return m_backgroundVisible; }
    [[nodiscard]] QRectF backgroundRect() const { return m_backgroundRect; }
    [[nodiscard]] bool inBackground() const { return m_inBackground; }
    [[nodiscard]] OneShotTimer *sleepTimer() const { return m_sleep; }

signals:
    void quitRequested();
    void backgroundChanged();
    void inBackgroundChanged();

private:
    OneShotTimer *m_sleep;
    QSizeF m_picture;
    QSizeF m_stage;
    QRectF m_backgroundRect;
    bool m_backgroundVisible = true;
    bool m_inBackground = false;
};
