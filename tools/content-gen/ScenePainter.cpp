/*
 * Paints the news posters, gallery photographs and gift pictures as images, from gradients, simple
 * shapes and glyphs. The three public methods set up an image and a painter scaled so that drawing
 * happens in the units of the 1× picture; news and photo also seed a random generator from the
 * file name and pass both to a scene function. Scenes paint from back to front, since later shapes
 * cover earlier ones, and share helpers for people, plants, trees and hills. The generator is
 * handed on by reference, so adding, removing or reordering a draw changes everything placed after
 * it in that picture. Helpers leave their pen and brush set in the painter, so code that follows
 * them sets its own.
 */
#include "ScenePainter.h"

#include "Artist.h"
#include "Glyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace {

// t = 0 gives a and t = 1 gives b; t isn't clamped, so values outside that range run past the
// ends.
qreal lerp(qreal a, qreal b, qreal t) { return a + (b - a) * t; }
QPointF lerp(const QPointF &a, const QPointF &b, qreal t) { return {lerp(a.x(), b.x(), t), lerp(a.y(), b.y(), t)}; }

// Belongs at the end of a picture, because it darkens what is already there. The radius is 0.75 of
// the longer side and the inner 55 % stays clear: at 800 by 520 the radius is 600, darkening
// starts 330 units from the centre, and a corner, 477 units away, gets a little over half of
// strength.
void vignette(QPainter &p, const QSizeF &size, int strength)
{
    QRadialGradient g(size.width() / 2, size.height() / 2, qMax(size.width(), size.height()) * 0.75);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, strength));
    p.fillRect(QRectF(QPointF(0, 0), size), g);
}

// feet is the point on the ground, and the other measures are fractions of height: legs up to
// 0.45, body from 0.38 to 0.8, head centred at 0.9 with its top at exactly 1. The body is painted
// after the legs and hides the joint.
void person(QPainter &p, QRandomGenerator &rng, QPointF feet, qreal height, bool evening)
{
    const QColor coat = Artist::hsl(rng.bounded(360), rng.bounded(20, 55), evening ? rng.bounded(18, 40) : rng.bounded(28, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(feet.x(), feet.y()), height * 0.16, height * 0.03);
    p.setBrush(coat.darker(140));
    p.drawRoundedRect(QRectF(feet.x() - height * 0.08, feet.y() - height * 0.45, height * 0.16, height * 0.45), height * 0.04, height * 0.04);
    p.setBrush(coat);
    p.drawRoundedRect(QRectF(feet.x() - height * 0.12, feet.y() - height * 0.8, height * 0.24, height * 0.42), height * 0.08, height * 0.08);
    p.setBrush(Artist::hsl(25 + rng.bounded(10), 35, rng.bounded(35, 72)));
    p.drawEllipse(QPointF(feet.x(), feet.y() - height * 0.9), height * 0.085, height * 0.1);
    // About one visitor in three carries a bag. The bag's hue is drawn from the generator just for
    // those, so a person uses up six or seven random numbers.
    if (rng.bounded(3) == 0) { // a shopping bag
        p.setBrush(Artist::hsl(rng.bounded(360), 65, 55));
        p.drawRect(QRectF(feet.x() + height * 0.12, feet.y() - height * 0.45, height * 0.14, height * 0.16));
    }
}

// base is the middle of the pot's foot. size is a unit rather than the height: the pot is 0.5 of
// it tall, while the highest leaves reach about 1.5, so a plant of size 90 may stand some 137
// units high.
void plant(QPainter &p, QRandomGenerator &rng, QPointF base, qreal size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 96, 84));
    p.drawRoundedRect(QRectF(base.x() - size * 0.3, base.y() - size * 0.5, size * 0.6, size * 0.5), size * 0.06, size * 0.06);
    for (int i = 0; i < 9; ++i) {
        p.setBrush(Artist::hsl(105 + rng.bounded(40), 40 + rng.bounded(20), 24 + rng.bounded(18)));
        // Leaves are centred up to 0.3 of size to either side and start just above the rim;
        // painted after the pot, they droop over its edge.
        p.drawEllipse(QPointF(base.x() + (rng.bounded(100) - 50) / 100.0 * size * 0.6, base.y() - size * 0.55 - rng.bounded(100) / 100.0 * size * 0.7),
                      size * 0.22, size * 0.28);
    }
}

// h isn't the full height: the tip of the top tier and the star reach 1.2 h above base. The
// generator is used for the lights and left untouched without them.
void tree(QPainter &p, QPointF base, qreal h, bool lights, QRandomGenerator &rng)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRectF(base.x() - h * 0.04, base.y() - h * 0.12, h * 0.08, h * 0.12));
    // Tiers go from the lowest to the highest, each narrower and a little lighter, and each covers
    // the tip of the one below: tier 0 peaks at 0.6 h, while tier 1 starts at 0.43 h.
    for (int i = 0; i < 4; ++i) {
        const qreal top = base.y() - h * (0.35 + i * 0.2);
        const qreal w = h * (0.42 - i * 0.08);
        QPainterPath tier;
        tier.moveTo(base.x(), top - h * 0.25);
        tier.lineTo(base.x() + w, top + h * 0.12);
        tier.lineTo(base.x() - w, top + h * 0.12);
        tier.closeSubpath();
        p.setBrush(Artist::hsl(140, 55, 18 + i * 4));
        p.drawPath(tier);
    }
    if (lights) {
        for (int i = 0; i < 40; ++i) {
            const qreal t = rng.bounded(100) / 100.0;
            const qreal y = base.y() - h * 0.15 - t * h * 0.75;
            // The spread shrinks as t rises, following the taper of the tree: at t = 0.5 a light
            // hangs 0.525 h above base and at most 0.18 h to the side.
            const qreal w = h * 0.4 * (1 - t) * 0.9;
            const qreal x = base.x() + (rng.bounded(200) - 100) / 100.0 * w;
            QRadialGradient glow(x, y, h * 0.03);
            const QColor c = i % 3 == 0 ? QColor(255, 210, 90) : i % 3 == 1 ? QColor(255, 90, 90) : QColor(255, 250, 220);
            glow.setColorAt(0, c);
            // The rim keeps the light's own red, green and blue with zero alpha, so the glow fades
            // out without shifting towards another colour.
            glow.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(x, y), h * 0.03, h * 0.03);
        }
        Glyphs::draw(p, QStringLiteral("star"), QRectF(base.x() - h * 0.07, base.y() - h * 1.2, h * 0.14, h * 0.14), QColor(255, 214, 80));
    }
}

// The gallery of the mall seen down its length: two floors of shops on each side, a glass roof, a
// polished floor and visitors.
void atrium(QPainter &p, const QSizeF &s, const QString &variant, QRandomGenerator &rng)
{
    // The Christmas variant uses the dark evening palette too and adds its own tree and garlands
    // further down.
    const bool evening = variant == QLatin1String("evening") || variant == QLatin1String("christmas");
    const qreal W = s.width(), H = s.height();
    // The far end of the gallery, to whose corners ceiling, floor and walls converge. The rest is
    // placed by interpolating between the picture's edges and this rectangle, so moving it shifts
    // the whole perspective. At 800 by 520 it spans 296 to 504 across and 156 to 312 down.
    const QRectF back(W * 0.37, H * 0.3, W * 0.26, H * 0.3);
    // Ceiling with the glass roof.
    QLinearGradient sky(0, 0, 0, back.top());
    sky.setColorAt(0, evening ? QColor(30, 36, 70) : QColor(150, 196, 236));
    sky.setColorAt(1, evening ? QColor(90, 70, 100) : QColor(226, 240, 250));
    QPainterPath ceiling;
    ceiling.moveTo(0, 0);
    ceiling.lineTo(W, 0);
    ceiling.lineTo(back.topRight());
    ceiling.lineTo(back.topLeft());
    ceiling.closeSubpath();
    p.fillPath(ceiling, sky);
    p.setPen(QPen(evening ? QColor(70, 70, 90) : QColor(255, 255, 255, 200), 2));
    for (int i = 0; i <= 12; ++i)
        p.drawLine(QPointF(W * i / 12.0, 0), lerp(back.topLeft(), back.topRight(), i / 12.0));
    for (int i = 1; i < 6; ++i) {
        // Powers of a number below 1 shorten the steps with distance: 0.3, 0.51, 0.657 and so on,
        // which makes evenly spaced roof bars look foreshortened. The floor, shops, railings,
        // banners and garlands use the same device with other bases.
        const qreal f = 1 - qPow(0.7, i);
        p.drawLine(lerp(QPointF(0, 0), back.topLeft(), f), lerp(QPointF(W, 0), back.topRight(), f));
    }
    // The far end: a tall window onto the outside.
    QLinearGradient far(0, back.top(), 0, back.bottom());
    far.setColorAt(0, evening ? QColor(120, 80, 110) : QColor(250, 252, 255));
    far.setColorAt(1, evening ? QColor(220, 150, 110) : QColor(200, 226, 244));
    p.fillRect(back, far);
    // Floor.
    QLinearGradient floor(0, back.bottom(), 0, H);
    floor.setColorAt(0, evening ? QColor(120, 104, 100) : QColor(214, 206, 194));
    floor.setColorAt(1, evening ? QColor(70, 60, 62) : QColor(168, 158, 146));
    QPainterPath floorPath;
    floorPath.moveTo(0, H);
    floorPath.lineTo(back.bottomLeft());
    floorPath.lineTo(back.bottomRight());
    floorPath.lineTo(W, H);
    floorPath.closeSubpath();
    p.fillPath(floorPath, floor);
    p.setPen(QPen(QColor(255, 255, 255, 45), 1.5));
    // The joints fan out to one and a half widths at the front, so the outer ones cross the area
    // of the walls. The walls are painted after the floor and cover those parts.
    for (int i = 0; i <= 16; ++i)
        p.drawLine(lerp(back.bottomLeft(), back.bottomRight(), i / 16.0), QPointF(-W * 0.5 + W * 2 * i / 16.0, H));
    for (int i = 1; i < 9; ++i) {
        const qreal f = 1 - qPow(0.72, i);
        p.drawLine(lerp(QPointF(0, H), back.bottomLeft(), f), lerp(QPointF(W, H), back.bottomRight(), f));
    }
    // The walls with their shops, near to far on each side.
    for (int side = 0; side < 2; ++side) {
        const QPointF nearTop(side == 0 ? 0 : W, 0), nearBottom(side == 0 ? 0 : W, H);
        const QPointF farTop = side == 0 ? back.topLeft() : back.topRight();
        const QPointF farBottom = side == 0 ? back.bottomLeft() : back.bottomRight();
        // Maps a place on the wall to the picture: f runs from the near edge at 0 to the far end
        // at 1, and v from the top at 0 to the foot at 1. At 800 by 520 the left wall's at(0, 0.5)
        // is (0, 260) and at(1, 0.5) is (296, 234), so horizontal edges slant as they recede.
        auto at = [&](qreal f, qreal v) { return lerp(lerp(nearTop, farTop, f), lerp(nearBottom, farBottom, f), v); };
        QPainterPath wall;
        wall.moveTo(nearTop);
        wall.lineTo(farTop);
        wall.lineTo(farBottom);
        wall.lineTo(nearBottom);
        wall.closeSubpath();
        p.fillPath(wall, evening ? QColor(96, 84, 92) : QColor(232, 226, 216));
        for (int i = 0; i < 7; ++i) {
            // The 0.02 taken off at both ends leaves a strip of wall between neighbours: shop 0
            // spans 0.02 to 0.32 and shop 1 spans 0.36 to about 0.544.
            const qreal f0 = 1 - qPow(0.66, i) + 0.02, f1 = 1 - qPow(0.66, i + 1) - 0.02;
            for (int level = 0; level < 2; ++level) {
                // Level 0 is the ground floor, at 0.56 to 0.98 of the wall's height, and level 1
                // the upper one, at 0.18 to 0.4. The space between them is kept for the railing
                // and the slab at 0.47 to 0.55.
                const qreal v0 = level == 0 ? 0.56 : 0.18, v1 = level == 0 ? 0.98 : 0.4;
                // One hue serves both the sign and the window, so that they read as the same shop.
                const int hue = rng.bounded(360);
                QPolygonF signQuad{at(f0, v0), at(f1, v0), at(f1, v0 + 0.06), at(f0, v0 + 0.06)};
                p.setPen(Qt::NoPen);
                p.setBrush(Artist::hsl(hue, 65, evening ? 50 : 42));
                p.drawPolygon(signQuad);
                QPolygonF glass{at(f0, v0 + 0.07), at(f1, v0 + 0.07), at(f1, v1), at(f0, v1)};
                // The pane is a slanted quadrilateral, so its bounding box supplies a plain
                // vertical direction for the gradient.
                QLinearGradient g(glass.boundingRect().topLeft(), glass.boundingRect().bottomLeft());
                g.setColorAt(0, Artist::hsl(hue, 35, evening ? 78 : 86));
                g.setColorAt(1, Artist::hsl(hue, 30, evening ? 60 : 70));
                p.setBrush(g);
                p.drawPolygon(glass);
                p.setPen(QPen(evening ? QColor(40, 36, 44) : QColor(90, 86, 82), 1.5));
                p.drawLine(at((f0 + f1) / 2, v0 + 0.07), at((f0 + f1) / 2, v1));
            }
        }
        // The balcony of the upper floor.
        p.setPen(QPen(evening ? QColor(200, 190, 180, 160) : QColor(255, 255, 255, 220), 3));
        p.drawLine(at(0, 0.47), at(1, 0.47));
        p.setPen(QPen(QColor(180, 200, 210, 90), 1));
        for (int i = 0; i < 20; ++i) {
            const qreal f = 1 - qPow(0.86, i);
            p.drawLine(at(f, 0.47), at(f, 0.52));
        }
        // The path is built by a lambda called on the spot, because it needs at, which changes
        // with the side.
        p.fillPath([&] {
            QPainterPath slab;
            slab.moveTo(at(0, 0.52));
            slab.lineTo(at(1, 0.52));
            slab.lineTo(at(1, 0.55));
            slab.lineTo(at(0, 0.55));
            slab.closeSubpath();
            return slab;
        }(), evening ? QColor(70, 60, 66) : QColor(250, 248, 244));
    }
    if (variant == QLatin1String("spring")) {
        // Banners hanging from the roof.
        for (int i = 0; i < 5; ++i) {
            // f moves the pair towards the far end while sc shrinks its size and its distance from
            // the middle. The first pair has f = 0.28 and sc = 0.762, so it hangs about 0.09 W to
            // either side of the centre line.
            const qreal f = 1 - qPow(0.72, i + 1);
            const QPointF top = lerp(QPointF(W / 2, 0), QPointF(back.center().x(), back.top()), f);
            const qreal sc = 1 - f * 0.85;
            for (int k = -1; k <= 1; k += 2) {
                const QRectF banner(top.x() + k * W * 0.12 * sc - W * 0.025 * sc, top.y(), W * 0.05 * sc, H * 0.16 * sc);
                p.setPen(Qt::NoPen);
                p.setBrush(Artist::hsl(i * 60 + (k > 0 ? 30 : 0), 70, 62));
                p.drawRect(banner);
                Glyphs::draw(p, QStringLiteral("leaf"), banner.adjusted(banner.width() * 0.15, banner.height() * 0.3, -banner.width() * 0.15, -banner.height() * 0.3),
                             QColor(255, 255, 255, 220));
            }
        }
    }
    // Planters and visitors, far ones first.
    struct Figure { qreal f; qreal x; };
    // f is the distance, from 0 at the front to 0.89, and x the place across the floor, from -0.5
    // to 0.49.
    QList<Figure> figures;
    for (int i = 0; i < 22; ++i)
        figures.append({rng.bounded(90) / 100.0, (rng.bounded(100) - 50) / 100.0});
    // Larger f is further away, so sorting downwards lets nearer visitors cover those behind. The
    // curve applied to f later rises steadily and keeps this order.
    std::sort(figures.begin(), figures.end(), [](const Figure &a, const Figure &b) { return a.f > b.f; });
    for (int i = 0; i < 4; ++i) {
        const qreal f = 0.2 + i * 0.2;
        // Bends even steps of f towards the far end, as perspective does: f = 0.2 lies at about
        // 0.39 of the way and f = 0.8 at about 0.97. The visitors use the same curve, so both
        // stand on one floor.
        const qreal depth = 1 - qPow(1 - f, 2.2);
        const QPointF left = lerp(QPointF(0, H), back.bottomLeft(), depth), right = lerp(QPointF(W, H), back.bottomRight(), depth);
        // Planters alternate between the left and right edges of the floor. At Christmas the
        // second one gives way to a tree in the middle, about 247 units of h in a picture 520
        // high.
        const QPointF base = variant == QLatin1String("christmas") && i == 1 ? lerp(left, right, 0.5) : lerp(left, right, i % 2 ? 0.9 : 0.1);
        const qreal sc = qPow(1 - f, 1.6);
        if (variant == QLatin1String("christmas") && i == 1)
            tree(p, base, H * 0.9 * sc + 40, true, rng);
        else
            plant(p, rng, base, 70 * sc + 8);
    }
    for (const Figure &fig : figures) {
        const qreal f = 1 - qPow(1 - fig.f, 2.2);
        const QPointF left = lerp(QPointF(0, H), back.bottomLeft(), f), right = lerp(QPointF(W, H), back.bottomRight(), f);
        // The factor 0.8 keeps the feet between 0.1 and 0.9 of the floor's width at that depth,
        // clear of the walls.
        const QPointF feet = lerp(left, right, 0.5 + fig.x * 0.8);
        // The height shrinks with the remaining distance: in a picture 520 high a visitor at the
        // very front is about 228 units tall, and the furthest about 12. The added 10 keeps
        // distant ones visible.
        person(p, rng, feet, (H * 0.42) * (1 - f) + 10, evening);
    }
    if (variant == QLatin1String("christmas")) {
        // Garlands of lights across the gallery.
        for (int i = 1; i < 5; ++i) {
            const qreal f = 1 - qPow(0.7, i);
            const QPointF a = lerp(QPointF(0, H * 0.2), QPointF(back.left(), back.top() + back.height() * 0.1), f);
            const QPointF b = lerp(QPointF(W, H * 0.2), QPointF(back.right(), back.top() + back.height() * 0.1), f);
            for (int k = 0; k <= 24; ++k) {
                const qreal t = k / 24.0;
                // Half a sine wave makes the string sag: nothing at the ends, most in the middle.
                // The nearest garland of a picture 520 high drops about 29 units, and those
                // further back drop less.
                const QPointF pt = lerp(a, b, t) + QPointF(0, qSin(t * M_PI) * H * 0.08 * (1 - f));
                QRadialGradient glow(pt, 6 * (1 - f) + 2);
                glow.setColorAt(0, QColor(255, 226, 140));
                glow.setColorAt(1, QColor(255, 226, 140, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(glow);
                p.drawEllipse(pt, 6 * (1 - f) + 2, 6 * (1 - f) + 2);
            }
        }
    }
}

// horizon is where the ground starts. Two ridges are painted, the far one first and higher, so
// that the near one overlaps it; cypresses in a darker shade of near come last.
void hills(QPainter &p, const QSizeF &s, qreal horizon, const QColor &near, const QColor &far, QRandomGenerator &rng)
{
    const qreal W = s.width();
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath hill;
        hill.moveTo(0, horizon);
        const int n = 5;
        for (int i = 0; i <= n; ++i) {
            const qreal x = W * i / n;
            // Far crests rise 40 to 69 units above the horizon and near ones 18 to 47. The control
            // point, half a step back and 20 units higher, rounds each stretch.
            const qreal y = horizon - (layer == 0 ? 40 : 18) - rng.bounded(30);
            hill.quadTo(x - W / n / 2, y - 20, x, y);
        }
        // The foot goes 2 units below the horizon, so no gap opens where a foreground that starts
        // there, such as the terrace's deck, is painted over it.
        hill.lineTo(W, horizon + 2);
        hill.lineTo(0, horizon + 2);
        hill.closeSubpath();
        p.fillPath(hill, layer == 0 ? far : near);
    }
    // Cypresses along the ridge.
    for (int i = 0; i < 9; ++i) {
        const qreal x = rng.bounded(static_cast<int>(W));
        const qreal h = 24 + rng.bounded(26);
        p.setPen(Qt::NoPen);
        p.setBrush(near.darker(150));
        p.drawEllipse(QRectF(x - h * 0.13, horizon - 16 - h, h * 0.26, h + 4));
    }
}

// The mall from the forecourt: its glass front and lettering, trees, parked cars and the sky.
void facade(QPainter &p, const QSizeF &s, const QString &variant, QRandomGenerator &rng)
{
    const qreal W = s.width(), H = s.height();
    // Any variant other than these three gives a clear day. The colour choices below test them in
    // order, with the day colours as the last resort.
    const bool night = variant == QLatin1String("night");
    const bool sunset = variant == QLatin1String("sunset");
    const bool winter = variant == QLatin1String("winter");
    QLinearGradient sky(0, 0, 0, H * 0.62);
    sky.setColorAt(0, night ? QColor(12, 18, 46) : sunset ? QColor(70, 60, 130) : winter ? QColor(170, 186, 204) : QColor(84, 150, 220));
    sky.setColorAt(1, night ? QColor(40, 46, 90) : sunset ? QColor(250, 160, 90) : winter ? QColor(226, 232, 238) : QColor(200, 228, 248));
    // Fills the whole picture although the gradient ends at 0.62 of the height; below that the
    // last colour carries on until the ground covers it.
    p.fillRect(QRectF(0, 0, W, H), sky);
    p.setPen(Qt::NoPen);
    if (night) {
        for (int i = 0; i < 60; ++i) {
            p.setBrush(QColor(255, 255, 255, 80 + rng.bounded(150)));
            p.drawEllipse(QPointF(rng.bounded(static_cast<int>(W)), rng.bounded(static_cast<int>(H * 0.4))), 1.1, 1.1);
        }
        p.setBrush(QColor(250, 246, 220));
        p.drawEllipse(QPointF(W * 0.82, H * 0.14), 20, 20);
    } else {
        // At sunset the sun sits low on the left, where the hills painted afterwards partly cover
        // it; in the other two daylight variants it stands high on the right. Past its radius the
        // gradient stays transparent, so filling the whole picture changes just the glow.
        QRadialGradient sun(W * (sunset ? 0.18 : 0.8), H * (sunset ? 0.5 : 0.16), sunset ? 120 : 90);
        sun.setColorAt(0, sunset ? QColor(255, 220, 150) : QColor(255, 255, 240));
        sun.setColorAt(0.25, sunset ? QColor(255, 190, 120, 200) : QColor(255, 255, 230, 160));
        sun.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(0, 0, W, H), sun);
        // Winter skips the clouds and their random draws as well. A cloud is five overlapping
        // ellipses 22 units apart, the second and fourth raised by 8.
        for (int i = 0; i < 4 && !winter; ++i) { // clouds
            const QPointF c(rng.bounded(static_cast<int>(W)), H * 0.08 + rng.bounded(static_cast<int>(H * 0.2)));
            p.setBrush(QColor(255, 255, 255, sunset ? 90 : 170));
            for (int k = 0; k < 5; ++k)
                p.drawEllipse(c + QPointF(k * 22 - 44, (k % 2) * -8), 30, 16);
        }
    }
    // Hills, building and forecourt share this line. The building's foot and the top of the ground
    // both lie 20 units below it, so the two must be changed together.
    const qreal horizon = H * 0.6;
    hills(p, s, horizon, night ? QColor(24, 34, 40) : winter ? QColor(190, 198, 200) : QColor(96, 132, 86),
          night ? QColor(34, 42, 62) : winter ? QColor(206, 212, 218) : QColor(140, 166, 150), rng);
    // The building.
    const QRectF body(W * 0.1, H * 0.26, W * 0.8, horizon - H * 0.26 + 20);
    p.fillRect(body, night ? QColor(50, 48, 58) : QColor(230, 224, 214));
    // The glass begins 34 units below the roof line, which leaves just enough room for the
    // lettering: a box 28 high set 6 units down.
    const QRectF glass(body.left() + body.width() * 0.18, body.top() + 34, body.width() * 0.64, body.height() - 34);
    QLinearGradient glassFill(0, glass.top(), 0, glass.bottom());
    glassFill.setColorAt(0, night ? QColor(255, 210, 140) : sunset ? QColor(240, 170, 120) : QColor(140, 190, 230));
    glassFill.setColorAt(1, night ? QColor(200, 140, 90) : sunset ? QColor(140, 110, 150) : QColor(70, 110, 150));
    p.fillRect(glass, glassFill);
    p.setPen(QPen(night ? QColor(60, 50, 50) : QColor(240, 240, 240), 2));
    for (int i = 1; i < 10; ++i)
        p.drawLine(QPointF(glass.left() + glass.width() * i / 10, glass.top()), QPointF(glass.left() + glass.width() * i / 10, glass.bottom()));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(glass.left(), glass.top() + glass.height() * i / 4), QPointF(glass.right(), glass.top() + glass.height() * i / 4));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(body.left() - 10, body.top() - 6, body.width() + 20, 12), night ? QColor(30, 30, 36) : QColor(120, 30, 40));
    p.setPen(night ? QColor(255, 236, 200) : QColor(126, 19, 37));
    Artist::fittedText(p, QStringLiteral("VENDOLO"), QRectF(glass.left(), body.top() + 6, glass.width(), 28), QStringLiteral("sans"), 28, 14,
                       Qt::AlignHCenter | Qt::AlignVCenter, 30);
    // Entrance canopy.
    p.setPen(Qt::NoPen);
    p.setBrush(night ? QColor(30, 30, 36) : QColor(126, 19, 37));
    p.drawRect(QRectF(glass.center().x() - 70, glass.bottom() - 60, 140, 10));
    // Forecourt.
    QLinearGradient ground(0, horizon + 20, 0, H);
    ground.setColorAt(0, winter ? QColor(236, 240, 244) : night ? QColor(40, 40, 48) : QColor(150, 150, 146));
    ground.setColorAt(1, winter ? QColor(210, 216, 224) : night ? QColor(20, 20, 26) : QColor(110, 110, 108));
    p.fillRect(QRectF(0, horizon + 20, W, H - horizon - 20), ground);
    // In winter the alpha is 0, so the parking lines vanish under the snow.
    p.setPen(QPen(QColor(255, 255, 255, winter ? 0 : 120), 2));
    for (int i = 0; i < 12; ++i)
        p.drawLine(QPointF(W * i / 11.0, H * 0.8), QPointF(W * i / 11.0 - 20, H * 0.92));
    // Trees along the front.
    for (int i = 0; i < 7; ++i) {
        const qreal x = W * (0.05 + i * 0.15);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 60, 46));
        p.drawRect(QRectF(x - 3, horizon - 10, 6, 34));
        for (int k = 0; k < 6; ++k) {
            // The random colour is needed just for the day and sunset crowns; winter and night
            // choose theirs without the generator. The variants therefore use up different amounts
            // of numbers here, and the cars that follow differ between them.
            p.setBrush(winter ? QColor(240, 244, 248) : night ? Artist::hsl(130, 30, 14 + k) : Artist::hsl(105 + rng.bounded(30), 45, 28 + rng.bounded(14)));
            p.drawEllipse(QPointF(x + rng.bounded(30) - 15, horizon - 22 - rng.bounded(24)), 17, 15);
        }
    }
    // Lamp posts, lit at night and at sunset.
    for (int i = 0; i < 4; ++i) {
        const qreal x = W * (0.12 + i * 0.25);
        p.setPen(QPen(QColor(50, 50, 56), 3));
        p.drawLine(QPointF(x, H * 0.78), QPointF(x, H * 0.58));
        if (night || sunset) {
            QRadialGradient glow(x, H * 0.58, 30);
            glow.setColorAt(0, QColor(255, 230, 170, 230));
            glow.setColorAt(1, QColor(255, 230, 170, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(QPointF(x, H * 0.58), 30, 30);
        }
    }
    // Parked cars.
    for (int i = 0; i < 6; ++i) {
        // In a picture 800 wide the cars start 128 units apart with up to 19 of random shift.
        // Being 100 long, they keep at least 9 units between them.
        const qreal x = W * (0.04 + i * 0.16) + rng.bounded(20);
        const qreal y = H * 0.86;
        const QColor c = Artist::hsl(rng.bounded(360), rng.bounded(10, 60), rng.bounded(25, 65));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(QPointF(x + 50, y + 30), 58, 8);
        // Body first, then the cabin, which reaches 6 units into it, the window and finally the
        // wheels, so that each part hides the edge of the one before.
        p.setBrush(c);
        p.drawRoundedRect(QRectF(x, y, 100, 28), 8, 8);
        p.drawRoundedRect(QRectF(x + 18, y - 18, 62, 24), 10, 10);
        p.setBrush(night ? QColor(60, 70, 90) : QColor(180, 210, 230));
        p.drawRoundedRect(QRectF(x + 24, y - 13, 50, 14), 5, 5);
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(x + 22, y + 28), 10, 10);
        p.drawEllipse(QPointF(x + 78, y + 28), 10, 10);
        if (winter) {
            p.setBrush(QColor(250, 252, 255));
            p.drawRoundedRect(QRectF(x + 20, y - 22, 58, 7), 3, 3);
        }
    }
    if (winter) {
        p.setPen(Qt::NoPen);
        // Snowflakes come last and cover the whole picture, so that they fall in front of
        // building, trees and cars. Their radius runs from 1 to 3.9 units.
        for (int i = 0; i < 160; ++i) {
            p.setBrush(QColor(255, 255, 255, 150 + rng.bounded(100)));
            const qreal r = 1 + rng.bounded(30) / 10.0;
            p.drawEllipse(QPointF(rng.bounded(static_cast<int>(W)), rng.bounded(static_cast<int>(H))), r, r);
        }
    }
}

// The central square under the dome, with its fountain.
void fountain(QPainter &p, const QSizeF &s, const QString &variant, QRandomGenerator &rng)
{
    const qreal W = s.width(), H = s.height();
    const bool evening = variant == QLatin1String("evening");
    // The centre lies above the picture, so that just the lower part of the dome's glow is
    // visible.
    QRadialGradient dome(W / 2, -H * 0.2, W * 0.7);
    dome.setColorAt(0, evening ? QColor(80, 90, 150) : QColor(240, 248, 255));
    dome.setColorAt(1, evening ? QColor(40, 40, 70) : QColor(170, 200, 226));
    p.fillRect(QRectF(0, 0, W, H * 0.45), dome);
    p.setPen(QPen(evening ? QColor(120, 120, 160) : QColor(255, 255, 255), 2));
    for (int i = 0; i <= 16; ++i)
        p.drawLine(QPointF(W / 2, -H * 0.15), QPointF(W * i / 16.0, H * 0.3));
    // drawArc counts in sixteenths of a degree: starting at 180 degrees and sweeping 180 more
    // gives the lower half of the ellipse. The ellipses share the point where the ribs meet, and
    // the largest reaches down to 0.15 H.
    for (int i = 1; i < 4; ++i)
        p.drawArc(QRectF(W / 2 - W * 0.2 * i, -H * 0.15 - H * 0.1 * i, W * 0.4 * i, H * 0.2 * i), 180 * 16, 180 * 16);
    // Curved row of shops behind.
    const qreal bandTop = H * 0.3, bandBottom = H * 0.6;
    p.fillRect(QRectF(0, bandTop, W, bandBottom - bandTop), evening ? QColor(90, 80, 86) : QColor(236, 230, 220));
    for (int i = 0; i < 8; ++i) {
        // The 6 units taken off at both ends leave a 12-unit pillar between neighbouring shops.
        const qreal x0 = W * i / 8.0 + 6, x1 = W * (i + 1) / 8.0 - 6;
        const int hue = rng.bounded(360);
        p.fillRect(QRectF(x0, bandTop + 14, x1 - x0, 12), Artist::hsl(hue, 65, 45));
        QLinearGradient g(0, bandTop + 28, 0, bandBottom);
        g.setColorAt(0, Artist::hsl(hue, 30, evening ? 80 : 88));
        g.setColorAt(1, Artist::hsl(hue, 25, evening ? 58 : 70));
        p.fillRect(QRectF(x0, bandTop + 28, x1 - x0, bandBottom - bandTop - 28), g);
    }
    QLinearGradient floor(0, bandBottom, 0, H);
    floor.setColorAt(0, evening ? QColor(130, 116, 110) : QColor(222, 214, 200));
    floor.setColorAt(1, evening ? QColor(80, 70, 70) : QColor(180, 170, 156));
    p.fillRect(QRectF(0, bandBottom, W, H - bandBottom), floor);
    // Rings of stone around the basin.
    const QPointF c(W / 2, H * 0.76);
    p.setPen(Qt::NoPen);
    // Counts down so that the largest ring is painted first and the smaller ones lie on top of it.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(i % 2 ? QColor(200, 190, 176, 120) : QColor(240, 236, 228, 120));
        p.drawEllipse(c, W * 0.14 * i + 30, H * 0.05 * i + 12);
    }
    p.setBrush(QColor(150, 144, 136));
    p.drawEllipse(c, W * 0.2, H * 0.08);
    QRadialGradient water(c, W * 0.18);
    water.setColorAt(0, QColor(140, 210, 230));
    water.setColorAt(1, QColor(60, 140, 180));
    p.setBrush(water);
    p.drawEllipse(c, W * 0.18, H * 0.065);
    // Jets.
    for (int i = 0; i < 9; ++i) {
        const qreal a = i / 9.0 * 2 * M_PI;
        // The jets land on an ellipse of 0.15 W by 0.05 H, inside the water's 0.18 W by 0.065 H.
        // Nine directions put them 40 degrees apart.
        const QPointF end = c + QPointF(qCos(a) * W * 0.15, qSin(a) * H * 0.05);
        QPainterPath jet;
        jet.moveTo(c + QPointF(0, -H * 0.02));
        // The control point is 0.3 H above the middle of the jet, but a quadratic curve goes about
        // halfway to it: the sideways jet passes some 0.155 H above the centre.
        jet.quadTo(lerp(c, end, 0.5) + QPointF(0, -H * 0.3), end);
        p.setPen(QPen(QColor(235, 250, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(jet);
    }
    p.setPen(QPen(QColor(245, 252, 255, 220), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -H * 0.02), c + QPointF(0, -H * 0.32));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 80; ++i) {
        p.setBrush(QColor(255, 255, 255, 120 + rng.bounded(120)));
        // Drops spread 130 units to either side and from the centre up to about 0.34 H, just above
        // the tip of the middle jet.
        p.drawEllipse(c + QPointF(rng.bounded(260) - 130, -rng.bounded(static_cast<int>(H * 0.34))), 1.6, 1.6);
    }
    // Benches and visitors.
    for (int k = -1; k <= 1; k += 2) {
        p.setBrush(QColor(120, 90, 60));
        p.drawRoundedRect(QRectF(c.x() + k * W * 0.34 - 50, H * 0.86, 100, 12), 4, 4);
        plant(p, rng, QPointF(c.x() + k * W * 0.46, H * 0.98), 80);
    }
    for (int i = 0; i < 10; ++i) {
        const qreal y = H * (0.62 + rng.bounded(30) / 100.0);
        const qreal x = rng.bounded(static_cast<int>(W));
        // Leaves out visitors who would stand in the basin, whose rim ends at 0.84 H. They aren't
        // placed elsewhere, so ten is the most that appear.
        if (qAbs(x - c.x()) < W * 0.2 && y < H * 0.85)
            continue;
        // The height follows the feet down the picture to suggest depth: in one 520 high, about 64
        // units at 0.62 H and about 147 at 0.91 H.
        person(p, rng, QPointF(x, y), (y - H * 0.5) * 0.55 + 30, evening);
    }
}

// The food court: tables under pendant lamps, counters at the back.
void foodcourt(QPainter &p, const QSizeF &s, const QString &variant, QRandomGenerator &rng)
{
    const qreal W = s.width(), H = s.height();
    const bool evening = variant == QLatin1String("evening");
    p.fillRect(QRectF(0, 0, W, H * 0.45), evening ? QColor(60, 50, 56) : QColor(236, 230, 222));
    // Counters.
    for (int i = 0; i < 6; ++i) {
        const QRectF counter(W * i / 6.0 + 8, H * 0.12, W / 6.0 - 16, H * 0.33);
        // Steps of 57 with up to 19 of random shift keep neighbouring counters at least 38 degrees
        // of hue apart.
        const int hue = (i * 57 + rng.bounded(20)) % 360;
        p.fillRect(counter, Artist::hsl(hue, 20, evening ? 30 : 40));
        p.fillRect(QRectF(counter.left(), counter.top(), counter.width(), 26), Artist::hsl(hue, 70, 48));
        // The list holds one glyph for each of the six counters; at requires a valid index, so
        // another counter needs another entry.
        Glyphs::draw(p, QStringList{QStringLiteral("pizza"), QStringLiteral("cup"), QStringLiteral("fork"), QStringLiteral("leaf"),
                                    QStringLiteral("star"), QStringLiteral("heart")}.at(i),
                     QRectF(counter.center().x() - 10, counter.top() + 3, 20, 20), Qt::white);
        // Three menu boards share the width left by 8-unit margins, with 4 units between them.
        for (int k = 0; k < 3; ++k)
            p.fillRect(QRectF(counter.left() + 8 + k * (counter.width() - 16) / 3, counter.top() + 34, (counter.width() - 16) / 3 - 4, 30),
                       Artist::hsl(hue + 20, 40, evening ? 60 : 80));
        p.fillRect(QRectF(counter.left(), counter.bottom() - 30, counter.width(), 30), Artist::hsl(hue, 15, evening ? 50 : 70));
    }
    QLinearGradient floor(0, H * 0.45, 0, H);
    floor.setColorAt(0, evening ? QColor(110, 90, 80) : QColor(200, 170, 140));
    floor.setColorAt(1, evening ? QColor(70, 56, 50) : QColor(150, 120, 96));
    p.fillRect(QRectF(0, H * 0.45, W, H * 0.55), floor);
    p.setPen(QPen(QColor(0, 0, 0, 30), 1));
    for (int i = 0; i < 30; ++i)
        p.drawLine(QPointF(W / 2 + (i - 15) * 30, H * 0.45), QPointF(W / 2 + (i - 15) * 110, H));
    // Tables in rows, far to near.
    for (int row = 0; row < 4; ++row) {
        const qreal y = H * (0.52 + row * 0.13);
        // Rows grow from 0.5 to 1.25 times the base size while their tables drop from seven to
        // four. The rows further forward are painted later and cover the ones behind.
        const qreal sc = 0.5 + row * 0.25;
        for (int i = 0; i < 7 - row; ++i) {
            // Odd rows are shifted by 0.3 of a table's spacing, so that the tables don't line up
            // in columns.
            const qreal x = W * (i + 0.5 + (row % 2) * 0.3) / (7 - row);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 50));
            p.drawEllipse(QPointF(x, y + 26 * sc), 34 * sc, 6 * sc);
            p.setBrush(QColor(70, 60, 56));
            p.drawRect(QRectF(x - 2 * sc, y, 4 * sc, 26 * sc));
            // The chairs are painted before the table top, which reaches 3 units, times the row's
            // scale, over their inner edges.
            for (int k = -1; k <= 1; k += 2) {
                p.setBrush(Artist::hsl(rng.bounded(360), 50, 50));
                p.drawRoundedRect(QRectF(x + k * 36 * sc - 9 * sc, y - 4 * sc, 18 * sc, 30 * sc), 4 * sc, 4 * sc);
            }
            p.setBrush(QColor(250, 246, 238));
            p.drawEllipse(QPointF(x, y), 30 * sc, 9 * sc);
            // About half of the tables get a guest, on the right-hand side and sized with the row.
            if (rng.bounded(2))
                person(p, rng, QPointF(x + 36 * sc, y + 28 * sc), 90 * sc, evening);
        }
    }
    // Pendant lamps.
    for (int i = 0; i < 8; ++i) {
        const qreal x = W * (i + 0.5) / 8;
        // Three cord lengths repeat, 0.05, 0.08 and 0.11 of the height, so the lamps don't hang in
        // one line. They come after the tables because they are in front of them.
        const qreal len = H * (0.05 + (i % 3) * 0.03);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.drawLine(QPointF(x, 0), QPointF(x, len));
        QRadialGradient glow(x, len + 10, 60);
        glow.setColorAt(0, QColor(255, 220, 150, evening ? 160 : 80));
        glow.setColorAt(1, QColor(255, 220, 150, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, len + 10), 60, 60);
        p.setBrush(QColor(40, 40, 46));
        QPainterPath shade;
        shade.moveTo(x - 14, len + 12);
        shade.lineTo(x - 5, len);
        shade.lineTo(x + 5, len);
        shade.lineTo(x + 14, len + 12);
        shade.closeSubpath();
        p.drawPath(shade);
    }
}

// The roof terrace over the countryside.
void terrace(QPainter &p, const QSizeF &s, const QString &variant, QRandomGenerator &rng)
{
    // photo also sends any scene name it doesn't recognise here, and any variant other than sunset
    // gives daylight.
    const qreal W = s.width(), H = s.height();
    const bool sunset = variant == QLatin1String("sunset");
    QLinearGradient sky(0, 0, 0, H * 0.55);
    sky.setColorAt(0, sunset ? QColor(90, 70, 140) : QColor(90, 160, 226));
    sky.setColorAt(1, sunset ? QColor(255, 170, 110) : QColor(214, 236, 250));
    p.fillRect(QRectF(0, 0, W, H), sky);
    // The hills' horizon and the deck's top are both 0.55 H; keep them equal, since the deck
    // covers the foot of the hills.
    hills(p, s, H * 0.55, sunset ? QColor(90, 80, 90) : QColor(110, 146, 96), sunset ? QColor(140, 110, 130) : QColor(160, 186, 170), rng);
    QLinearGradient deck(0, H * 0.55, 0, H);
    deck.setColorAt(0, QColor(176, 140, 106));
    deck.setColorAt(1, QColor(128, 96, 70));
    p.fillRect(QRectF(0, H * 0.55, W, H * 0.45), deck);
    p.setPen(QPen(QColor(90, 66, 48, 120), 1.5));
    for (int i = 0; i < 40; ++i)
        p.drawLine(QPointF(W / 2 + (i - 20) * 24, H * 0.55), QPointF(W / 2 + (i - 20) * 90, H));
    // Glass parapet.
    p.fillRect(QRectF(0, H * 0.5, W, H * 0.07), QColor(220, 240, 250, 90));
    // The rail marks the top of the pane, which is painted half transparent over hills and deck so
    // that the view shows through.
    p.setPen(QPen(QColor(240, 240, 240), 3));
    p.drawLine(QPointF(0, H * 0.5), QPointF(W, H * 0.5));
    // Pergola.
    p.setPen(QPen(QColor(70, 56, 46), 8));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(W * (0.1 + i * 0.27), H), QPointF(W * (0.1 + i * 0.27), H * 0.1));
    p.setPen(QPen(QColor(90, 70, 56), 6));
    // The beams drop by 0.04 H from left to right and follow one another at 0.012 H, about 6 units
    // in a picture 520 high, so they nearly touch.
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(0, H * (0.06 + i * 0.012)), QPointF(W, H * (0.1 + i * 0.012)));
    // Climbing plants on the pergola.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        p.setBrush(Artist::hsl(100 + rng.bounded(40), 45, 25 + rng.bounded(20)));
        p.drawEllipse(QPointF(rng.bounded(static_cast<int>(W)), H * 0.08 + rng.bounded(static_cast<int>(H * 0.1))), 12, 9);
    }
    // Blossoms are scattered over nearly the same strip as the leaves and painted after them,
    // otherwise foliage would hide them.
    for (int i = 0; i < 16; ++i) {
        p.setBrush(Artist::hsl(rng.bounded(2) ? 330 : 280, 70, 62));
        p.drawEllipse(QPointF(rng.bounded(static_cast<int>(W)), H * 0.1 + rng.bounded(static_cast<int>(H * 0.08))), 5, 5);
    }
    // Planters with flowers, loungers.
    for (int i = 0; i < 5; ++i) {
        const QPointF base(W * (0.08 + i * 0.21), H * 0.95);
        plant(p, rng, base, 90);
        for (int k = 0; k < 6; ++k) {
            p.setBrush(Artist::hsl(rng.bounded(3) == 0 ? 50 : 350 - rng.bounded(40), 75, 62));
            // The flowers sit 60 to 99 units above the foot and up to 25 to the side, which is
            // inside the foliage of a plant of size 90.
            p.drawEllipse(base + QPointF(rng.bounded(50) - 25, -60 - rng.bounded(40)), 6, 6);
        }
    }
    for (int i = 0; i < 3; ++i) {
        const qreal x = W * (0.2 + i * 0.28), y = H * 0.74;
        p.setBrush(QColor(245, 244, 240));
        QPainterPath chair;
        chair.moveTo(x, y);
        chair.lineTo(x + 90, y);
        chair.lineTo(x + 110, y - 36);
        chair.lineTo(x + 96, y - 40);
        chair.lineTo(x + 82, y - 12);
        chair.lineTo(x, y - 12);
        chair.closeSubpath();
        p.drawPath(chair);
        p.setBrush(Artist::hsl(i * 120 + 20, 60, 55));
        p.drawRoundedRect(QRectF(x + 10, y - 20, 30, 10), 4, 4);
    }
}

// A poster motif repeated over the picture.
void posterMotif(QPainter &p, const QSizeF &s, const QString &scene, QRandomGenerator &rng)
{
    // The scene's name picks the branch, and an unknown name ends in the last one, which uses
    // books. Motifs are strewn without regard to the caption, which news paints over them.
    const qreal W = s.width(), H = s.height();
    p.setPen(Qt::NoPen);
    if (scene == QLatin1String("spring")) {
        for (int i = 0; i < 26; ++i) {
            const QPointF c(rng.bounded(static_cast<int>(W)), rng.bounded(static_cast<int>(H)));
            const qreal r = 10 + rng.bounded(26);
            const QColor petal = Artist::hsl(rng.bounded(3) == 0 ? 50 : 320 + rng.bounded(50), 70, 68);
            for (int k = 0; k < 5; ++k) {
                // Five circles 72 degrees apart, at 0.7 r from the middle with a radius of 0.5 r,
                // overlap into one blossom; the yellow heart then covers the centre.
                const qreal a = k * 2 * M_PI / 5;
                p.setBrush(petal);
                p.drawEllipse(c + QPointF(qCos(a) * r * 0.7, qSin(a) * r * 0.7), r * 0.5, r * 0.5);
            }
            p.setBrush(QColor(255, 220, 90));
            p.drawEllipse(c, r * 0.35, r * 0.35);
        }
        for (int i = 0; i < 14; ++i)
            Glyphs::draw(p, QStringLiteral("leaf"), QRectF(rng.bounded(static_cast<int>(W)), rng.bounded(static_cast<int>(H)), 40, 40), QColor(70, 150, 80, 200));
    } else if (scene == QLatin1String("sale")) {
        for (int i = 0; i < 12; ++i) {
            // Saves the painter's state, as translate and rotate add to what is already set.
            // Without the matching restore each tag would be moved and turned relative to the one
            // before, and the rest of the poster with it.
            p.save();
            p.translate(rng.bounded(static_cast<int>(W)), rng.bounded(static_cast<int>(H)));
            p.rotate(rng.bounded(80) - 40);
            const qreal w = 50 + rng.bounded(50);
            p.setBrush(QColor(255, 255, 255, 60 + rng.bounded(80)));
            QPainterPath tag;
            tag.moveTo(0, w * 0.25);
            tag.lineTo(w * 0.25, 0);
            tag.lineTo(w, 0);
            tag.lineTo(w, w * 0.5);
            tag.lineTo(w * 0.25, w * 0.5);
            tag.closeSubpath();
            // The ellipse lies inside the outline of the same path, and with QPainterPath's
            // default odd-even filling it becomes the hole for the string.
            tag.addEllipse(QPointF(w * 0.2, w * 0.25), w * 0.05, w * 0.05);
            p.drawPath(tag);
            p.restore();
        }
    } else if (scene == QLatin1String("music")) {
        for (int i = 0; i < 5; ++i) {
            QPainterPath beam;
            const qreal x = W * (0.1 + i * 0.2);
            beam.moveTo(x, 0);
            beam.lineTo(x + 30, 0);
            // The foot of the beam moves left as i grows: from 60 left and 140 right of the lamp
            // for the first to 140 and 60 left of it for the last, so the beams point in different
            // directions.
            beam.lineTo(x + 140 - i * 50, H);
            beam.lineTo(x - 60 - i * 20, H);
            beam.closeSubpath();
            p.setBrush(QColor(255, 255, 220, 36));
            p.drawPath(beam);
        }
        for (int i = 0; i < 14; ++i)
            Glyphs::draw(p, QStringLiteral("note"), QRectF(rng.bounded(static_cast<int>(W)), rng.bounded(static_cast<int>(H * 0.7)), 30 + rng.bounded(40), 30 + rng.bounded(40)),
                         QColor(255, 255, 255, 120 + rng.bounded(120)));
    } else if (scene == QLatin1String("kids")) {
        for (int i = 0; i < 16; ++i)
            Glyphs::draw(p, QStringLiteral("balloon"), QRectF(rng.bounded(static_cast<int>(W)), rng.bounded(static_cast<int>(H)), 50 + rng.bounded(40), 60 + rng.bounded(40)),
                         Artist::hsl(rng.bounded(360), 75, 60));
    } else if (scene == QLatin1String("christmas")) {
        // With h = 0.75 H the tree is 0.9 H tall in all, so from its foot at 0.96 H the tip ends
        // at 0.06 H, inside the poster. The snow is painted after it.
        tree(p, QPointF(W * 0.5, H * 0.96), H * 0.75, true, rng);
        for (int i = 0; i < 120; ++i) {
            p.setBrush(QColor(255, 255, 255, 120 + rng.bounded(130)));
            const qreal r = 1 + rng.bounded(35) / 10.0;
            p.drawEllipse(QPointF(rng.bounded(static_cast<int>(W)), rng.bounded(static_cast<int>(H))), r, r);
        }
    } else if (scene == QLatin1String("food")) {
        for (int i = 0; i < 9; ++i) {
            const QPointF c(rng.bounded(static_cast<int>(W)), rng.bounded(static_cast<int>(H)));
            const qreal r = 36 + rng.bounded(40);
            p.setBrush(QColor(0, 0, 0, 40));
            p.drawEllipse(c + QPointF(5, 7), r, r);
            p.setBrush(QColor(250, 248, 242));
            p.drawEllipse(c, r, r);
            p.setBrush(QColor(236, 232, 224));
            p.drawEllipse(c, r * 0.72, r * 0.72);
            for (int k = 0; k < 5; ++k) {
                p.setBrush(Artist::hsl(rng.bounded(2) ? 10 + rng.bounded(40) : 100 + rng.bounded(30), 65, 50));
                // Food lies at most half a radius from the middle in each direction. Even in a
                // corner, 0.71 r away, a piece 0.2 r wide stays on the plate.
                p.drawEllipse(c + QPointF(rng.bounded(static_cast<int>(r)) - r / 2, rng.bounded(static_cast<int>(r)) - r / 2), r * 0.2, r * 0.16);
            }
        }
    } else if (scene == QLatin1String("fashion") || scene == QLatin1String("beauty")) {
        const QStringList glyphs = scene == QLatin1String("fashion")
            ? QStringList{QStringLiteral("dress"), QStringLiteral("shirt"), QStringLiteral("bag"), QStringLiteral("shoe")}
            : QStringList{QStringLiteral("drop"), QStringLiteral("gem"), QStringLiteral("heart"), QStringLiteral("star")};
        for (int i = 0; i < 10; ++i) {
            const qreal size = 60 + rng.bounded(70);
            // The random point is the middle of the glyph here, so glyphs may be cut by any edge
            // of the poster.
            Glyphs::draw(p, glyphs.at(i % glyphs.size()), QRectF(rng.bounded(static_cast<int>(W)) - size / 2, rng.bounded(static_cast<int>(H)) - size / 2, size, size),
                         QColor(255, 255, 255, 70 + rng.bounded(110)));
        }
    } else { // books, cinema and anything else: scattered stars and frames
        for (int i = 0; i < 12; ++i) {
            const qreal size = 40 + rng.bounded(60);
            Glyphs::draw(p, scene == QLatin1String("cinema") ? QStringLiteral("film") : QStringLiteral("book"),
                         QRectF(rng.bounded(static_cast<int>(W)), rng.bounded(static_cast<int>(H)), size, size), QColor(255, 255, 255, 70 + rng.bounded(110)));
        }
    }
}

} // namespace

// Layers from back to front: background, motif, bottom band, caption, name, vignette. scale has to
// be at least 1, since 0 would give an image without pixels; it multiplies the pixels and leaves
// the layout as it is.
QImage ScenePainter::news(const NewsItem &item, int scale)
{
    const QSize size = item.portrait ? QSize(420, 600) : QSize(640, 400);
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::black); // a new image holds whatever memory held: edges would show it
    QPainter p(&image);
    p.scale(scale, scale); // drawn in the 1× picture's units at every scale
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The seed depends on the picture's file name and not on the scale, so a poster keeps its
    // arrangement at each size. Renaming the picture rearranges it.
    QRandomGenerator rng = Artist::seeded(QStringLiteral("news:") + item.picture);
    static const QHash<QString, std::pair<int, int>> hues{{QStringLiteral("spring"), {95, 160}},  {QStringLiteral("sale"), {350, 15}},
                                                          {QStringLiteral("music"), {260, 300}},  {QStringLiteral("kids"), {190, 45}},
                                                          {QStringLiteral("christmas"), {355, 140}}, {QStringLiteral("food"), {30, 10}},
                                                          {QStringLiteral("fashion"), {320, 280}}, {QStringLiteral("beauty"), {330, 20}},
                                                          {QStringLiteral("cinema"), {225, 260}}, {QStringLiteral("books"), {200, 30}}};
    // The pair holds the hues of the top left and bottom right corners; a scene missing from the
    // table gets 210 and 250.
    const auto [h0, h1] = hues.value(item.scene, {210, 250});
    QLinearGradient bg(0, 0, size.width(), size.height());
    // Christmas has a darker background than the other scenes, against which snow and lights stand
    // out.
    bg.setColorAt(0, Artist::hsl(h0, 65, item.scene == QLatin1String("christmas") ? 30 : 52));
    bg.setColorAt(1, Artist::hsl(h1, 60, item.scene == QLatin1String("christmas") ? 18 : 34));
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), bg);
    posterMotif(p, QSizeF(size), item.scene, rng);
    // Caption and the mall's name on a band at the bottom.
    const qreal band = size.height() * 0.2;
    p.fillRect(QRectF(0, size.height() - band, size.width(), band), QColor(0, 0, 0, 90));
    if (!item.caption.isEmpty()) {
        // The caption on a dark rounded plate, so that it reads over any motif.
        const QRectF box(size.width() * 0.12, size.height() * 0.25, size.width() * 0.76, size.height() * 0.3);
        // The plate has to be painted before the caption but depends on the space the text takes.
        // The text is therefore first set on a throwaway one-pixel image to learn its rectangle.
        // Both fittedText calls need the same text, box, font and sizes, or the plate won't match.
        QImage measure(1, 1, QImage::Format_RGB32);
        QPainter m(&measure);
        const QRectF covered = Artist::fittedText(m, item.caption, box, QStringLiteral("sans"), size.height() * 0.2, 24,
                                                  Qt::AlignHCenter | Qt::AlignVCenter);
        m.end();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 120));
        // The plate extends 24 units beyond the text at the sides and 6 above and below.
        p.drawRoundedRect(covered.adjusted(-24, -6, 24, 6), 18, 18);
        p.setPen(Qt::white);
        Artist::fittedText(p, item.caption, box, QStringLiteral("sans"), size.height() * 0.2, 24, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    p.setPen(Qt::white);
    // The band is a fifth of the height, 80 units in landscape and 120 in portrait, and the
    // lettering size follows it: 33.6 and 50.4.
    Artist::fittedText(p, QStringLiteral("VENDOLO"), QRectF(0, size.height() - band, size.width(), band), QStringLiteral("sans"),
                       band * 0.42, 12, Qt::AlignHCenter | Qt::AlignVCenter, 40);
    vignette(p, QSizeF(size), 70);
    // Painting is finished before the image is handed to the caller.
    p.end();
    return image;
}

QImage ScenePainter::photo(const Photo &photo, const QSize &size, int scale)
{
    // Painted at the full size and scaled down for thumbnails so that both show the same scene; a
    // thumbnail's copy is scaled down from the smallest scale of the full size that holds it.
    const QSize full = photo.fullSize();
    // The result's size in pixels. size is either the photo's full size or a smaller one of the
    // same proportions, because the search below compares widths alone.
    const QSize wanted = size * scale;
    int painted = scale;
    // Finds the smallest whole scale at which the full picture is at least as wide as the wanted
    // one, and not above scale. A 240-wide thumbnail of an 800-wide photo at scale 3 needs 720, so
    // 1 will do; at scale 4 it needs 960, so it is painted at 2.
    if (size != full)
        for (painted = 1; painted < scale && (full * painted).width() < wanted.width(); ++painted) {}
    QImage image(full * painted, QImage::Format_RGB32);
    image.fill(Qt::black); // a new image holds whatever memory held: antialiased seams would show it
    QPainter p(&image);
    p.scale(painted, painted); // drawn in the 1× picture's units at every scale
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Neither size nor scale enters the seed; this is what makes the thumbnail show the same
    // people and shops as the full photo.
    QRandomGenerator rng = Artist::seeded(QStringLiteral("photo:") + photo.file);
    // The scene functions get the 1× size even when painting larger, because the painter's scale
    // does the enlarging. Passing pixel sizes would enlarge twice.
    const QSizeF s(full);
    if (photo.scene == QLatin1String("atrium"))
        atrium(p, s, photo.variant, rng);
    else if (photo.scene == QLatin1String("facade"))
        facade(p, s, photo.variant, rng);
    else if (photo.scene == QLatin1String("fountain"))
        fountain(p, s, photo.variant, rng);
    else if (photo.scene == QLatin1String("foodcourt"))
        foodcourt(p, s, photo.variant, rng);
    else
        terrace(p, s, photo.variant, rng);
    vignette(p, s, 80);
    p.end();
    // A full-size request is returned as painted. Otherwise the picture is shrunk to cover the
    // wanted size; with equal proportions, as from thumbSize, this gives exactly that size.
    return wanted == image.size() ? image : image.scaled(wanted, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

// Takes no random numbers: the picture follows from the gift's glyph and hue alone. The layout is
// fixed to a square of 300 units, which scale multiplies.
QImage ScenePainter::gift(const Gift &gift, int scale)
{
    QImage image(300 * scale, 300 * scale, QImage::Format_RGB32);
    image.fill(Qt::black); // a new image holds whatever memory held: edges would show it
    QPainter p(&image);
    p.scale(scale, scale); // drawn in the 1× picture's units at every scale
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QLinearGradient bg(0, 0, 0, 300);
    bg.setColorAt(0, Artist::hsl(gift.hue, 40, 95));
    bg.setColorAt(1, Artist::hsl(gift.hue, 35, 84));
    p.fillRect(QRectF(0, 0, 300, 300), bg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    // A flattened shadow on the ground, centred 20 units below the bottom of the glyph's box,
    // makes the object seem to float above it.
    p.drawEllipse(QPointF(150, 250), 95, 16);
    const QColor c = Artist::hsl(gift.hue, 60, 45);
    // The same glyph in translucent black, 6 units right and 8 down, goes first and shows as a
    // soft shadow behind the coloured one.
    Glyphs::draw(p, gift.glyph, QRectF(60 + 6, 50 + 8, 180, 180), QColor(0, 0, 0, 50));
    Glyphs::draw(p, gift.glyph, QRectF(60, 50, 180, 180), c);
    p.end();
    return image;
}
