#pragma once

#include "theme/SizeClass.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

// The stage's size, its size class and density scale, computed in one place for every screen.
class Stage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal width READ width NOTIFY changed)
    Q_PROPERTY(qreal height READ height NOTIFY changed)
    Q_PROPERTY(int sizeClass READ sizeClass NOTIFY changed)
    Q_PROPERTY(bool small READ small NOTIFY changed)
    Q_PROPERTY(bool large READ large NOTIFY changed)
    Q_PROPERTY(int headerHeight READ headerHeight NOTIFY changed)
    // The density scale of fonts and skins, kept by the theme.
    Q_PROPERTY(qreal scale READ scale NOTIFY changed)
    // Whether the window has drawn its first frame. Pictures the first frame does not show yet (the
    // home carousel shows a spinner in their place) are asked for from then on, so that decoding
    // them does not hold up that frame. True unless the window is being waited for.
    Q_PROPERTY(bool firstFrameDrawn READ firstFrameDrawn NOTIFY firstFrameDrawnChanged)
public:
    // The one stage, which QML is handed too (no default constructor, so QML asks create()).
    [[nodiscard]] static Stage *instance();
    static Stage *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void resize(qreal width, qreal height);
    // From now until the window has drawn a frame, firstFrameDrawn is false: the composition root
    // calls it before the window's first.
    Q_INVOKABLE void awaitFirstFrame(QQuickWindow *window);
    // Pictures the window's first frame is to show that are being decoded on another thread (the
    // skins made before that frame): each hold is released once its picture has come or failed.
    Q_INVOKABLE void holdFirstFrame();
    Q_INVOKABLE void releaseFirstFrame();
    // Shows the window (full screen, or as it is) once no picture holds its first frame, and at the
    // latest after SHOW_LIMIT_MS: at once when none does.
    Q_INVOKABLE void showOnceReady(QWindow *window, bool fullScreen);
    static constexpr int SHOW_LIMIT_MS = 1000;

    [[nodiscard]] qreal width() const { return m_width; }
    [[nodiscard]] qreal height() const { return m_height; }
    [[nodiscard]] int sizeClass() const { return SizeClass::of(m_width); }
    [[nodiscard]] bool small() const { return sizeClass() == SizeClass::Small; }
    [[nodiscard]] bool large() const { return sizeClass() == SizeClass::Large; }
    [[nodiscard]] int headerHeight() const { return SizeClass::headerHeight(SizeClass::of(m_width)); }
    [[nodiscard]] qreal scale() const;
    [[nodiscard]] bool firstFrameDrawn() const { return m_firstFrameDrawn; }

signals:
    void changed();
    void firstFrameDrawnChanged();

private:
    Stage();
    void showWaitingWindow();

    qreal m_width = 320;
    qreal m_height = 480;
    bool m_firstFrameDrawn = true;
    int m_heldPictures = 0;
    // The window showOnceReady shows, until it is shown.
    QPointer<QWindow> m_waitingWindow;
    bool m_waitingFullScreen = false;
    // Shows the waiting window after SHOW_LIMIT_MS whatever still holds it.
    QTimer m_showLimit;
};
