/*
 * Turns application state changes into a countdown to quitting: going to the background starts the
 * sleep timer, coming back stops it, and its timeout emits quitRequested(), as does losing the
 * graphics context. Quitting is only requested by signal; nothing here ends the process.
 * Separately, the picture and stage sizes are kept so that a change of either recomputes the
 * background rectangle.
 */
#include "app/Vendolo.h"

#include "receipts/ReceiptPhotos.h"
#include "session/SessionManager.h"
#include "platform/OneShotTimer.h"

Q_LOGGING_CATEGORY(lcLifecycle, "vendolo.lifecycle", QtWarningMsg)

Vendolo::Vendolo(OneShotTimer *sleepTimer, QObject *parent)
    : QObject(parent)
    , m_sleep(sleepTimer ? sleepTimer : new SystemOneShotTimer())
{
    m_sleep->setParent(this);
    connect(m_sleep, &OneShotTimer::timeout, this, [this] {
        qCDebug(lcLifecycle) << "quit";
        emit quitRequested();
    });
}

Vendolo::~Vendolo() = default;

void Vendolo::startUp()
{
    SessionManager::instance()->checkInternetConnection();
    // Photographs that no receipt names are left from a run that ended before it could remove them.
    ReceiptPhotos::sweep();
}

void Vendolo::applicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        activate();
    else if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
        deactivate();
    // Qt::ApplicationInactive (a dialog or the task switcher in front) is not the background.
}

void Vendolo::deactivate()
{
    // Hidden followed by Suspended must not restart the countdown, which runs from the first of
    // them.
    if (m_inBackground)
        return;
    m_sleep->start(SLEEP_MS);
    qCDebug(lcLifecycle) << "deactivate";
    m_inBackground = true;
    emit inBackgroundChanged();
}

void Vendolo::activate()
{
    m_sleep->stop();
    SessionManager::instance()->checkInternetConnection();
    qCDebug(lcLifecycle) << "activate";
    // An activation with no background before it, such as the first, changes nothing and sends no
    // signal.
    if (m_inBackground) {
        m_inBackground = false;
        emit inBackgroundChanged();
    }
}

void Vendolo::contextCreated()
{
    qCDebug(lcLifecycle) << "context created";
    if (!m_backgroundVisible)
        return;
    m_backgroundVisible = false;
    emit backgroundChanged();
}

void Vendolo::contextLost()
{
    emit quitRequested();
}

QRectF Vendolo::backgroundGeometry(const QSizeF &picture, const QSizeF &stage)
{
    if (picture.isEmpty() || stage.height() <= 0)
        return {};
    // A 1000x500 picture on a 300x250 stage gives factor 2, width 500 and x -100, so both sides
    // overhang equally.
    const qreal factor = picture.height() / stage.height();
    const qreal width = picture.width() / factor;
    return {(stage.width() - width) / 2.0, 0.0, width, stage.height()};
}

void Vendolo::setBackgroundPictureSize(const QSizeF &size)
{
    m_picture = size;
    // Refits to the last stage size; the rectangle stays empty until both sizes are known.
    resize(m_stage);
}

void Vendolo::resize(const QSizeF &stage)
{
    qCDebug(lcLifecycle) << "resized";
    m_stage = stage;
    m_backgroundRect = backgroundGeometry(m_picture, m_stage);
    emit backgroundChanged();
}
