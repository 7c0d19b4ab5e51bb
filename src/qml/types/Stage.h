#pragma once

#include "theme/SizeClass.h"

#include <QObject>
#include <QQmlEngine>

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
public:
    using QObject::QObject;
    [[nodiscard]] static Stage *instance();
    static Stage *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void resize(qreal width, qreal height);

    [[nodiscard]] qreal width() const { return m_width; }
    [[nodiscard]] qreal height() const { return m_height; }
    [[nodiscard]] int sizeClass() const { return SizeClass::of(m_width); }
    [[nodiscard]] bool small() const { return sizeClass() == SizeClass::Small; }
    [[nodiscard]] bool large() const { return sizeClass() == SizeClass::Large; }
    [[nodiscard]] int headerHeight() const { return SizeClass::headerHeight(SizeClass::of(m_width)); }
    [[nodiscard]] qreal scale() const;

signals:
    void changed();

private:
    qreal m_width = 320;
    qreal m_height = 480;
};
