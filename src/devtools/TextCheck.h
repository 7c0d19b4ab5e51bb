#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QQuickItem;

// Looks at every text drawn in a settled window: a text whose letters an item that clips (its own
// box, a panel, the window) cuts off, and two texts whose letters lie over each other, are faults.
// A text scrolled out of a list or a scrolling page is not cut: only the part in view is looked at.
class TextCheck
{
public:
    struct Text
    {
        const QQuickItem *item = nullptr;
        QString text;
        // Where its letters are, in window coordinates, and the part of that in view.
        QRectF ink;
        QRectF shown;
    };

    // Every text in view under root, with the faults found on the way.
    explicit TextCheck(QQuickItem *root);

    [[nodiscard]] const QList<Text> &texts() const { return m_texts; }
    // One line per fault, naming the text(s) and what cuts or covers them; empty when all is well.
    [[nodiscard]] QStringList faults() const;

    // How far a text may reach past what clips it, or into another text, before it counts, in px:
    // antialiased edges and rounding of centred text.
    static constexpr qreal TOLERANCE = 1.5;

private:
    void visit(QQuickItem *item, qreal opacity);
    void look(QQuickItem *item);

    QRectF m_window;
    QList<Text> m_texts;
    QStringList m_clipped;
};
