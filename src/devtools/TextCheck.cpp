#include "TextCheck.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

qreal number(const QQuickItem *item, const char *name)
{
    return item->property(name).toReal();
}

// Where the letters of a text item lie in its own coordinates: its content size placed in the box
// inside its padding by its alignment (a text taller or wider than its box reaches out of it).
QRectF inkOf(const QQuickItem *text)
{
    const qreal left = number(text, "leftPadding");
    const qreal top = number(text, "topPadding");
    const qreal width = text->width() - left - number(text, "rightPadding");
    const qreal height = text->height() - top - number(text, "bottomPadding");
    const qreal cw = number(text, "contentWidth");
    const qreal ch = number(text, "contentHeight");
    const QVariant effective = text->property("effectiveHorizontalAlignment");
    const int h = (effective.isValid() ? effective : text->property("horizontalAlignment")).toInt();
    const int v = text->property("verticalAlignment").toInt();
    qreal x = left;
    if (h & Qt::AlignRight)
        x += width - cw;
    else if (h & Qt::AlignHCenter)
        x += (width - cw) / 2;
    qreal y = top;
    if (v & Qt::AlignBottom)
        y += height - ch;
    else if (v & Qt::AlignVCenter)
        y += (height - ch) / 2;
    QRectF ink(x, y, cw, ch);
    // Letters fill less than their lines: the first line's top and the last line's bottom are
    // taken in to where this text's letters reach (rich text keeps its whole lines).
    const QString plain = text->property("text").toString();
    if (text->property("textFormat").toInt() != Qt::RichText && !plain.contains(QLatin1Char('<'))) {
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        const QRectF letters = metrics.tightBoundingRect(plain.simplified());
        const qreal above = metrics.ascent() + std::min(qreal(0), letters.top());
        const qreal below = metrics.descent() - std::max(qreal(0), letters.bottom());
        if (above > 0 && below >= 0 && above + below < ch)
            ink.adjust(0, above, 0, -below);
    }
    return ink;
}

bool reachesOut(const QRectF &inner, const QRectF &outer, bool horizontal, bool vertical)
{
    const qreal t = TextCheck::TOLERANCE;
    return (horizontal && (inner.left() < outer.left() - t || inner.right() > outer.right() + t))
        || (vertical && (inner.top() < outer.top() - t || inner.bottom() > outer.bottom() + t));
}

QString describe(const QQuickItem *item)
{
    QString name = item->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(item->metaObject()->className());
        name.truncate(name.indexOf(QLatin1Char('_')) > 0 ? name.indexOf(QLatin1Char('_')) : name.size());
    }
    return name;
}

QString quote(const QString &text)
{
    QString t = text.simplified();
    if (t.size() > 40)
        t = t.left(39) + QChar(0x2026);
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString box(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

} // namespace

TextCheck::TextCheck(QQuickItem *root)
{
    if (!root)
        return;
    if (QQuickWindow *w = root->window())
        m_window = QRectF(0, 0, w->width(), w->height());
    visit(root, 1);
}

void TextCheck::visit(QQuickItem *item, qreal opacity)
{
    opacity *= item->opacity();
    if (!item->isVisible() || opacity <= 0.01)
        return;
    if (isText(item))
        look(item);
    for (QQuickItem *child : item->childItems())
        visit(child, opacity);
}

void TextCheck::look(QQuickItem *item)
{
    Text t;
    t.item = item;
    t.text = item->property("text").toString();
    // A text input shows its placeholder in a text of its own; an empty one draws nothing.
    if (t.text.trimmed().isEmpty() || item->width() <= 0)
        return;
    const QRectF local = inkOf(item);
    if (local.isEmpty())
        return;
    t.ink = item->mapRectToScene(local);
    t.shown = t.ink;
    QStringList cutBy;
    // From the text outwards: a list or scrolling page shows what is scrolled into view along the way
    // it scrolls and must hold the text across; any other item that clips must hold it whole.
    for (const QQuickItem *a = item; a; a = a->parentItem()) {
        if (!a->clip())
            continue;
        const QRectF area = a->mapRectToScene(QRectF(0, 0, a->width(), a->height()));
        // A panel that pans what it clips (a floor plan) says so with a `pans` property; it
        // shows what is panned into view, as a page shows what is scrolled into view.
        const bool pans = a->property("pans").toBool();
        if (pans || a->inherits("QQuickFlickable")) {
            // Held whole only along the ways the page does not scroll.
            const bool scrollsSideways = pans || number(a, "contentWidth") > a->width() + TOLERANCE;
            const bool scrollsUpDown = pans || number(a, "contentHeight") > a->height() + TOLERANCE;
            if (reachesOut(t.shown, area, !scrollsSideways, !scrollsUpDown))
                cutBy << describe(a);
            t.shown = t.shown.intersected(area);
        } else if (reachesOut(t.shown, area, true, true)) {
            cutBy << (a == item ? QStringLiteral("its own box") : describe(a));
            t.shown = t.shown.intersected(area);
        }
        if (t.shown.isEmpty())
            return; // scrolled out of view
    }
    if (!m_window.isEmpty() && reachesOut(t.shown, m_window, true, true)) {
        cutBy << QStringLiteral("the window");
        t.shown = t.shown.intersected(m_window);
        if (t.shown.isEmpty())
            return; // off the screen, as a screen sliding away or a page beside the one shown
    }
    if (!cutBy.isEmpty())
        m_clipped << QStringLiteral("clipped: %1 %2 at %3 by %4")
                         .arg(describe(item), quote(t.text), box(t.ink), cutBy.join(QStringLiteral(", ")));
    m_texts << t;
}

QStringList TextCheck::faults() const
{
    QStringList faults = m_clipped;
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        for (qsizetype j = i + 1; j < m_texts.size(); ++j) {
            const Text &a = m_texts.at(i);
            const Text &b = m_texts.at(j);
            const QRectF both = a.shown.intersected(b.shown);
            if (both.width() <= TOLERANCE || both.height() <= TOLERANCE)
                continue;
            // A text inside another (a field's own text and its label) is the other's business.
            if (a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item))
                continue;
            faults << QStringLiteral("overlap: %1 %2 at %3 and %4 %5 at %6")
                          .arg(describe(a.item), quote(a.text), box(a.shown), describe(b.item), quote(b.text),
                               box(b.shown));
        }
    }
    return faults;
}
