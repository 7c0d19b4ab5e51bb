#pragma once

#include "theme/SizeClass.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>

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
    Stage() = default;

    qreal m_width = 320;
    qreal m_height = 480;
    bool m_firstFrameDrawn = true;
};
