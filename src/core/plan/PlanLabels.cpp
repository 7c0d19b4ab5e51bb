#include "plan/PlanLabels.h"

#include <QHash>
#include <QLineF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace PlanLabels {

namespace {

const QStringList &articles()
{
    static const QStringList words{QStringLiteral("il"), QStringLiteral("lo"), QStringLiteral("la"),
                                   QStringLiteral("l'"), QStringLiteral("i"), QStringLiteral("gli"),
                                   QStringLiteral("le"), QStringLiteral("un"), QStringLiteral("uno"),
                                   QStringLiteral("una"), QStringLiteral("the"), QStringLiteral("a"),
                                   QStringLiteral("an")};
    return words;
}

const QStringList &joiners()
{
    static const QStringList words{QStringLiteral("e"), QStringLiteral("&"), QStringLiteral("di"),
                                   QStringLiteral("and"), QStringLiteral("of"), QStringLiteral("del"),
                                   QStringLiteral("dei"), QStringLiteral("della"), QStringLiteral("da"),
                                   QStringLiteral("in"), QStringLiteral("the")};
    return words;
}

bool onlyArticles(const QStringList &words)
{
    return std::all_of(words.cbegin(), words.cend(),
                       [](const QString &w) { return articles().contains(w, Qt::CaseInsensitive); });
}

// Every shortening of a name a visitor can still read, shortest first: its first words whole, then
// the next word cut to one letter, two, ... with a full stop, then that word whole; never its
// articles alone, never ending on a joining word, the whole name last.
QStringList shortenings(const QString &name)
{
    const QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList out;
    auto offer = [&](const QStringList &head, const QString &cut) {
        QStringList all = head;
        if (!cut.isEmpty())
            all.append(cut);
        const bool whole = cut.isEmpty() && head.size() == words.size();
        if (all.isEmpty() || (!whole && onlyArticles(all)))
            return;
        if (!whole && cut.isEmpty() && joiners().contains(all.last(), Qt::CaseInsensitive))
            return;
        out.append(all.join(QLatin1Char(' ')));
    };
    for (qsizetype k = 1; k <= words.size(); ++k) {
        const QStringList head = words.mid(0, k - 1);
        const QString &next = words[k - 1];
        if (k > 1)
            for (qsizetype m = 1; m < next.size(); ++m)
                if (next[m - 1].isLetterOrNumber())
                    offer(head, next.left(m) + QLatin1Char('.'));
        offer(words.mid(0, k), QString());
    }
    out.removeDuplicates();
    return out;
}

QRectF scaled(const QRectF &r, qreal zoom)
{
    return {r.x() * zoom, r.y() * zoom, r.width() * zoom, r.height() * zoom};
}

QRectF centredIn(const QRectF &area, const QSizeF &size)
{
    return {area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(), size.height()};
}

QRectF keptInside(QRectF box, const QRectF &visible)
{
    if (visible.isEmpty())
        return box;
    box.moveLeft(std::clamp(box.left(), visible.left(), std::max(visible.left(), visible.right() - box.width())));
    box.moveTop(std::clamp(box.top(), visible.top(), std::max(visible.top(), visible.bottom() - box.height())));
    return box;
}

bool inside(const QRectF &box, const QRectF &visible)
{
    return visible.isEmpty() || visible.contains(box);
}

// The boxes a label must keep clear of.
struct Blockers
{
    QList<QRectF> boxes;
    [[nodiscard]] bool meets(const QRectF &box) const
    {
        const QRectF kept = box.adjusted(-SPACING / 2, -SPACING / 2, SPACING / 2, SPACING / 2);
        return std::any_of(boxes.cbegin(), boxes.cend(), [&](const QRectF &b) { return b.intersects(kept); });
    }
    [[nodiscard]] qsizetype count(const QRectF &box) const
    {
        const QRectF kept = box.adjusted(-SPACING / 2, -SPACING / 2, SPACING / 2, SPACING / 2);
        return std::count_if(boxes.cbegin(), boxes.cend(), [&](const QRectF &b) { return b.intersects(kept); });
    }
};

bool freeOf(const QRectF &box, std::initializer_list<const Blockers *> all)
{
    return std::none_of(all.begin(), all.end(), [&](const Blockers *b) { return b->meets(box); });
}

// The box of a segment of the line, its width around it.
QRectF segmentBox(const QPointF &a, const QPointF &b, qreal width)
{
    const qreal h = width / 2;
    return QRectF(QPointF(std::min(a.x(), b.x()) - h, std::min(a.y(), b.y()) - h),
                  QPointF(std::max(a.x(), b.x()) + h, std::max(a.y(), b.y()) + h));
}

// The first `length` of a polyline, as boxes of its pieces.
QList<QRectF> headOf(const QList<QPointF> &line, qreal length, qreal width)
{
    QList<QRectF> out;
    if (line.size() == 1)
        out.append(segmentBox(line[0], line[0], width));
    qreal left = length;
    for (qsizetype i = 1; i < line.size() && left > 0; ++i) {
        const QLineF piece(line[i - 1], line[i]);
        const qreal l = piece.length();
        out.append(segmentBox(piece.p1(), l > left ? piece.pointAt(left / l) : piece.p2(), width));
        left -= l;
    }
    return out;
}

QRectF besideMarker(const QRectF &m, Side side, const QSizeF &size, qreal gap, qreal out, qreal along)
{
    switch (side) {
    case Side::Above:
        return {m.center().x() - size.width() / 2 + along, m.top() - gap - size.height() - out, size.width(), size.height()};
    case Side::Below:
        return {m.center().x() - size.width() / 2 + along, m.bottom() + gap + out, size.width(), size.height()};
    case Side::Left:
        return {m.left() - gap - size.width() - out, m.center().y() - size.height() / 2 + along, size.width(), size.height()};
    case Side::Right:
        break;
    }
    return {m.right() + gap + out, m.center().y() - size.height() / 2 + along, size.width(), size.height()};
}

// The asked side first, then the two beside it, the opposite last.
QList<Side> sidesFrom(Side asked)
{
    switch (asked) {
    case Side::Above:
        return {Side::Above, Side::Left, Side::Right, Side::Below};
    case Side::Below:
        return {Side::Below, Side::Left, Side::Right, Side::Above};
    case Side::Left:
        return {Side::Left, Side::Above, Side::Below, Side::Right};
    case Side::Right:
        break;
    }
    return {Side::Right, Side::Above, Side::Below, Side::Left};
}

// Places in the corridor in front of the entrance: against the door side, centred on the unit, then
// slid along that side towards either end and a little past it, then the same a little further out
// in the corridor.
QList<QRectF> inFrontOf(const QRectF &o, Side door, const QSizeF &size)
{
    const qreal g = SPACING;
    QList<QRectF> out;
    const bool across = door == Side::Above || door == Side::Below;
    const qreal length = across ? size.width() : size.height();
    const qreal side = across ? o.width() : o.height();
    const qreal start = (across ? o.left() : o.top());
    for (const qreal out2 : {0.0, (across ? size.height() : size.width()) / 2, across ? size.height() : size.width()}) {
        for (const qreal at : {0.5, 0.0, 1.0, 0.25, 0.75, -0.25, 1.25}) {
            // `at` places the label's middle along the side: 0 at one end, 1 at the other; past the
            // ends the label still touches the side.
            const qreal middle = start + std::clamp(at, -0.25, 1.25) * side;
            const qreal from = std::clamp(middle - length / 2, start - length + g * 4, start + side - g * 4);
            if (across) {
                const qreal top = door == Side::Above ? o.top() - g - size.height() - out2 : o.bottom() + g + out2;
                out.append({from, top, size.width(), size.height()});
            } else {
                const qreal left = door == Side::Left ? o.left() - g - size.width() - out2 : o.right() + g + out2;
                out.append({left, from, size.width(), size.height()});
            }
        }
    }
    return out;
}

} // namespace

QString shortName(const QString &name)
{
    const QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString out;
    bool articlesOnly = true;
    for (const QString &w : words) {
        const QString next = out.isEmpty() ? w : out + QLatin1Char(' ') + w;
        if (!out.isEmpty() && !articlesOnly && next.size() > SHORT_NAME_LENGTH)
            break;
        out = next;
        articlesOnly = articlesOnly && articles().contains(w, Qt::CaseInsensitive);
    }
    // A cut name does not end on a joining word ("Tende e").
    QStringList kept = out.split(QLatin1Char(' '));
    while (kept.size() > 1 && kept.size() < words.size() && joiners().contains(kept.last(), Qt::CaseInsensitive))
        kept.removeLast();
    return kept.join(QLatin1Char(' '));
}

QStringList uniqueShortNames(const QStringList &names)
{
    QStringList out;
    QList<QStringList> ways;
    QList<qsizetype> at;
    for (const QString &name : names) {
        const QString brief = shortName(name);
        ways.append(shortenings(name));
        at.append(std::max<qsizetype>(0, ways.last().indexOf(brief)));
        out.append(brief);
    }
    // Grow every member of each group of alike names one step at a time, until none is alike or
    // none can grow.
    for (bool grew = true; grew;) {
        grew = false;
        QHash<QString, int> seen;
        for (const QString &s : std::as_const(out))
            if (!s.isEmpty())
                ++seen[s.toCaseFolded()];
        for (qsizetype i = 0; i < out.size(); ++i) {
            if (out[i].isEmpty() || seen.value(out[i].toCaseFolded()) < 2 || at[i] + 1 >= ways[i].size())
                continue;
            out[i] = ways[i][++at[i]];
            grew = true;
        }
    }
    return out;
}

QList<QRectF> routeEnds(const QList<QPointF> &route, qreal width, qreal zoom)
{
    QList<QRectF> out;
    if (route.isEmpty() || !(zoom > 0))
        return out;
    const QList<QPointF> back(route.crbegin(), route.crend());
    for (const QRectF &r : headOf(route, ROUTE_END / zoom, width) + headOf(back, ROUTE_END / zoom, width))
        out.append(scaled(r, zoom));
    return out;
}

Layout layout(const Scene &scene, qreal zoom, const Measures &measures, const QRectF &visible)
{
    Layout result;
    if (!(zoom > 0))
        return result;

    // Numbers, as large as their units allow.
    Blockers numbers;
    for (const Unit &unit : scene.units) {
        const QRectF room = scaled(unit.outline, zoom).adjusted(NUMBER_MARGIN, NUMBER_MARGIN, -NUMBER_MARGIN, -NUMBER_MARGIN);
        Placed n{unit.code, unit.number, {}, 0, Side::Above};
        const auto fits = [&](const QSizeF &s) { return s.width() <= room.width() && s.height() <= room.height(); };
        int size = measures.numberMax;
        QSizeF box = measures.number(unit.number, size);
        if (!fits(box) && box.width() > 0 && box.height() > 0 && !room.isEmpty()) {
            size = int(std::floor(size * std::min(room.width() / box.width(), room.height() / box.height())));
            for (box = measures.number(unit.number, size); size > 1 && !fits(box); box = measures.number(unit.number, --size)) {
            }
        }
        if (size >= 1 && fits(box)) {
            n.pixelSize = size;
            n.box = centredIn(room, box);
            numbers.boxes.append(n.box);
        } else {
            n.text.clear(); // no room at all: a unit narrower than a pixel's glyph
        }
        result.numbers.append(n);
    }

    Blockers obstacles;
    for (const QRectF &r : scene.obstacles)
        obstacles.boxes.append(scaled(r, zoom));
    Blockers ends;
    ends.boxes = routeEnds(scene.route, scene.routeWidth, zoom);
    Blockers line;
    for (qsizetype i = 1; i < scene.route.size(); ++i)
        line.boxes.append(scaled(segmentBox(scene.route[i - 1], scene.route[i], scene.routeWidth), zoom));
    Blockers labels;

    // The markers' labels: the side asked for, else the nearest free one.
    for (const MarkerLabel &m : scene.markers) {
        const QSizeF size = measures.markerLabel(m.text);
        const QRectF marker = scaled(m.marker, zoom);
        Placed placed{{}, m.text, {}, 0, m.side};
        // The first free place: beside the marker, the asked side first, then further out all
        // round. A marker out of sight, or with no free place in sight, has no label.
        auto free = [&](const QRectF &at, Side side) {
            const QRectF box = keptInside(at, visible);
            if (!freeOf(box, {&obstacles, &ends, &labels, &numbers}))
                return false;
            placed.box = box;
            placed.side = side;
            return true;
        };
        bool done = !visible.isEmpty() && !visible.intersects(marker);
        for (const Side side : sidesFrom(m.side)) {
            const bool across = side == Side::Above || side == Side::Below;
            const qreal step = across ? size.width() / 2 : size.height();
            for (const qreal along : {0.0, -step, step})
                if (!done)
                    done = free(besideMarker(marker, side, size, measures.markerGap, 0, along), side);
        }
        // On circles about the marker's centre, a quarter of the label's height further each time.
        const qreal reach = std::hypot(size.width(), size.height()) / 2 + std::max(marker.width(), marker.height()) / 2;
        const qreal stride = size.height() / 4;
        for (int ring = 1; ring <= 60 && !done; ++ring) {
            const qreal r = reach + ring * stride;
            const int points = 24 + 4 * ring;
            for (int k = 0; k < points && !done; ++k) {
                const qreal a = 2 * M_PI * k / points - M_PI / 2; // from straight above, round
                const QPointF c = marker.center() + QPointF(std::cos(a) * r, std::sin(a) * r);
                const Side side = std::abs(std::cos(a)) * size.height() > std::abs(std::sin(a)) * size.width()
                    ? (std::cos(a) < 0 ? Side::Left : Side::Right)
                    : (std::sin(a) < 0 ? Side::Above : Side::Below);
                done = free(QRectF(c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height()), side);
            }
        }
        if (placed.box.isEmpty())
            placed.text.clear();
        if (!placed.text.isEmpty())
            labels.boxes.append(placed.box);
        result.markers.append(placed);
    }

    // The names, the shortest first: where names contend for a corridor, more of them fit.
    QList<qsizetype> order(scene.units.size());
    std::iota(order.begin(), order.end(), 0);
    QList<qreal> widths;
    for (const Unit &unit : scene.units)
        widths.append(unit.name.isEmpty() ? 0 : measures.name(unit.shortName.isEmpty() ? shortName(unit.name) : unit.shortName).width());
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return widths[a] < widths[b]; });
    result.names.resize(scene.units.size());
    for (const qsizetype u : std::as_const(order)) {
        const Unit &unit = scene.units[u];
        Placed name{unit.code, {}, {}, 0, Side::Above};
        const QString full = unit.name.simplified();
        const QRectF outline = scaled(unit.outline, zoom);
        // Names keep to the part of the screen shown and to the building.
        const QRectF building = scaled(scene.building, zoom);
        const QRectF room = scene.building.isEmpty() ? visible : visible.isEmpty() ? building : visible.intersected(building);
        if (!full.isEmpty() && (room.isEmpty() || room.intersects(outline))) {
            const QString brief = unit.shortName.isEmpty() ? shortName(full) : unit.shortName;
            const QRectF inner = outline.adjusted(NUMBER_MARGIN, NUMBER_MARGIN, -NUMBER_MARGIN, -NUMBER_MARGIN);
            Placed &number = result.numbers[u];
            // Inside: the number and the name under it, together centred in the unit.
            auto tryInside = [&](const QString &text) {
                const QSizeF s = measures.name(text);
                const QSizeF n = number.box.size();
                const qreal height = n.height() + s.height();
                if (s.width() > inner.width() || height > inner.height())
                    return false;
                const qreal top = inner.center().y() - height / 2;
                const QRectF numberBox(inner.center().x() - n.width() / 2, top, n.width(), n.height());
                const QRectF box(inner.center().x() - s.width() / 2, top + n.height(), s.width(), s.height());
                if (!inside(box, room) || !freeOf(box, {&obstacles, &line, &labels}))
                    return false;
                // The number moves up within its own unit: it must stay clear of what is placed.
                if (labels.meets(numberBox))
                    return false;
                numbers.boxes.removeOne(number.box);
                number.box = numberBox;
                numbers.boxes.append(numberBox);
                name.text = text;
                name.box = box;
                return true;
            };
            auto tryCorridor = [&](const QString &text) {
                const QSizeF s = measures.name(text);
                for (const QRectF &at : inFrontOf(outline, unit.door, s)) {
                    const QRectF box = keptInside(at, room);
                    if (inside(box, room) && freeOf(box, {&numbers, &obstacles, &line, &labels})) {
                        name.text = text;
                        name.box = box;
                        return true;
                    }
                }
                return false;
            };
            const bool zoomed = zoom >= FULL_NAME_ZOOM;
            const bool placed = tryInside(full) || (zoomed && tryCorridor(full)) || (brief != full && tryInside(brief))
                || tryCorridor(brief);
            if (placed)
                labels.boxes.append(name.box);
        }
        result.names[u] = name;
    }
    return result;
}

} // namespace PlanLabels
