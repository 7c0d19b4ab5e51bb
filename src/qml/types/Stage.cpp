#include "Stage.h"

#include "theme/MallTheme.h"

#include <memory>

Stage *Stage::instance()
{
    static Stage *stage = [] {
        auto *s = new Stage();
        // The theme's scale follows the stage's size where the display does not report its density.
        MallTheme::instance()->setStageSize(s->m_width, s->m_height);
        QObject::connect(MallTheme::instance(), &MallTheme::changed, s, &Stage::changed);
        return s;
    }();
    return stage;
}

Stage::Stage()
{
    m_showLimit.setSingleShot(true);
    m_showLimit.setInterval(SHOW_LIMIT_MS);
    connect(&m_showLimit, &QTimer::timeout, this, &Stage::showWaitingWindow);
}

Stage *Stage::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void Stage::resize(qreal width, qreal height)
{
    if (qFuzzyCompare(width, m_width) && qFuzzyCompare(height, m_height))
        return;
    m_width = width;
    m_height = height;
    MallTheme::instance()->setStageSize(width, height);
    emit changed();
}

void Stage::awaitFirstFrame(QQuickWindow *window)
{
    m_firstFrameDrawn = false;
    emit firstFrameDrawnChanged();
    // Heard in the stage's own thread once the frame is swapped (frameSwapped comes from the render
    // thread where there is one), so what waits for it starts after the frame.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, once] {
            if (!*once)
                return;
            disconnect(*once);
            *once = {};
            m_firstFrameDrawn = true;
            emit firstFrameDrawnChanged();
        },
        Qt::QueuedConnection);
}

void Stage::holdFirstFrame()
{
    ++m_heldPictures;
}

void Stage::releaseFirstFrame()
{
    if (m_heldPictures == 0)
        return;
    if (--m_heldPictures == 0 && m_waitingWindow)
        // Shown from the event loop rather than from inside the picture's own status change.
        QMetaObject::invokeMethod(this, &Stage::showWaitingWindow, Qt::QueuedConnection);
}

void Stage::showOnceReady(QWindow *window, bool fullScreen)
{
    m_waitingWindow = window;
    m_waitingFullScreen = fullScreen;
    if (m_heldPictures == 0) {
        showWaitingWindow();
        return;
    }
    // A picture that never reports back does not keep the window hidden.
    m_showLimit.start();
}

void Stage::showWaitingWindow()
{
    m_showLimit.stop();
    QWindow *window = m_waitingWindow;
    m_waitingWindow = nullptr;
    if (!window)
        return;
    if (m_waitingFullScreen)
        window->showFullScreen();
    else
        window->show();
}

qreal Stage::scale() const
{
    return MallTheme::instance()->scale();
}
