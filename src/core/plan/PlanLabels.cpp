#include "plan/PlanLabels.h"

#include <QStringList>

#include <algorithm>

namespace PlanLabels {

QString shortName(const QString &name)
{
    // A name is never cut after its articles alone ("Il Sarto" is not "Il").
    static const QStringList articles{QStringLiteral("il"), QStringLiteral("lo"), QStringLiteral("la"),
                                      QStringLiteral("i"), QStringLiteral("gli"), QStringLiteral("le"),
                                      QStringLiteral("un"), QStringLiteral("uno"), QStringLiteral("una"),
                                      QStringLiteral("the"), QStringLiteral("a"), QStringLiteral("an")};
    const QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString out;
    bool onlyArticles = true;
    for (const QString &w : words) {
        const QString next = out.isEmpty() ? w : out + QLatin1Char(' ') + w;
        if (!out.isEmpty() && !onlyArticles && next.size() > SHORT_NAME_LENGTH)
            break;
        out = next;
        onlyArticles = onlyArticles && articles.contains(w, Qt::CaseInsensitive);
    }
    // A cut name does not end on a joining word ("Tende e").
    static const QStringList joiners{QStringLiteral("e"), QStringLiteral("&"), QStringLiteral("di"),
                                     QStringLiteral("and"), QStringLiteral("of"), QStringLiteral("del"),
                                     QStringLiteral("dei"), QStringLiteral("della"), QStringLiteral("da"),
                                     QStringLiteral("in"), QStringLiteral("the")};
    QStringList kept = out.split(QLatin1Char(' '));
    while (kept.size() > 1 && kept.size() < words.size() && joiners.contains(kept.last(), Qt::CaseInsensitive))
        kept.removeLast();
    return kept.join(QLatin1Char(' '));
}

QList<Label> layout(const QList<Unit> &units, qreal zoom, const Measure &measure, const QRectF &visible)
{
    QList<Label> labels;
    labels.reserve(units.size());
    QList<QRectF> taken;
    for (const Unit &unit : units) {
        Label label;
        const QString full = unit.name.simplified();
        if (!full.isEmpty()) {
            QStringList offers;
            const QString brief = shortName(full);
            if (zoom >= FULL_NAME_ZOOM)
                offers.append(full);
            if (!offers.contains(brief))
                offers.append(brief);
            const QPointF centre = unit.anchor * zoom;
            for (const QString &text : std::as_const(offers)) {
                const QSizeF size = measure(text);
                QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                           size.height());
                if (!visible.isEmpty()) {
                    box.moveLeft(std::clamp(box.left(), visible.left(), std::max(visible.left(), visible.right() - box.width())));
                    box.moveTop(std::clamp(box.top(), visible.top(), std::max(visible.top(), visible.bottom() - box.height())));
                }
                const QRectF kept = box.adjusted(-SPACING / 2, -SPACING / 2, SPACING / 2, SPACING / 2);
                const bool free = std::none_of(taken.cbegin(), taken.cend(),
                                               [&](const QRectF &t) { return t.intersects(kept); });
                if (free) {
                    label.text = text;
                    label.box = box;
                    taken.append(kept);
                    break;
                }
            }
        }
        labels.append(label);
    }
    return labels;
}

} // namespace PlanLabels
