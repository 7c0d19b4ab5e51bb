/*
 * Paints the logo of an outlet as an image, in one of three layouts. Colours come from the
 * category's hue, varied by a generator seeded from the outlet's folder, and the layout from its
 * id, so the same input gives the same choices again. Artist supplies badge shapes and fitted
 * text, Glyphs the pictogram; the rectangle returned for the text then places the ornament beneath
 * it.
 */
#include "LogoPainter.h"

#include "Artist.h"
#include "Glyphs.h"

#include <QLinearGradient>
#include <QPainter>

QImage LogoPainter::paint(const Outlet &outlet, const CategoryStyle &style, int scale)
{
    QImage image(WIDTH * scale, HEIGHT * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent); // a new image holds whatever memory held: edges would show it
    QPainter p(&image);
    p.scale(scale, scale); // drawn in the 1× picture's units at every scale
    const QString glyph = outlet.glyph.isEmpty() ? style.glyph : outlet.glyph;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QRandomGenerator rng = Artist::seeded(QStringLiteral("logo:") + outlet.folder);

    // The upper bound is exclusive, so the hue moves by -22 to 22. The order of the draws is part
    // of the result: another draw inserted here would change the colours after it for every logo.
    const int hue = style.hue + rng.bounded(-22, 23);
    const int sat = rng.bounded(55, 80);
    const QColor main = Artist::hsl(hue, sat, rng.bounded(34, 46));
    const QColor deep = Artist::hsl(hue, sat, 20);
    const QColor accent = Artist::hsl(hue + 150 + rng.bounded(-20, 20), 70, 58);
    const QString name = Artist::displayName(outlet.name);
    const bool serif = style.font == QLatin1String("serif");
    const QString shown = serif ? name.toUpper() : name;
    const qreal spacing = serif ? 8 : 0;
    const QRectF all(0, 0, WIDTH, HEIGHT);

    // The remainder picks the layout: id 12 gives the first, 13 the second and 14 the third.
    switch (outlet.id % 3) {
    case 0: { // badge at the left, name beside it on a light ground
        QLinearGradient bg(0, 0, 0, HEIGHT);
        bg.setColorAt(0, Artist::hsl(hue, 35, 98));
        bg.setColorAt(1, Artist::hsl(hue, 30, 91));
        p.fillRect(all, bg);
        const QRectF badge(18, 24, 112, 112);
        p.setPen(Qt::NoPen);
        p.setBrush(main);
        p.drawPath(Artist::shape(style.shape, badge));
        // Taking 30 off each side of the 112 badge leaves a 52 x 52 square for the glyph.
        Glyphs::draw(p, glyph, badge.adjusted(30, 30, -30, -30), Qt::white);
        p.setPen(deep);
        const QRectF covered = Artist::fittedText(p, shown, QRectF(146, 22, 160, 102), style.font, 50, 24,
                                                  Qt::AlignLeft | Qt::AlignVCenter, spacing);
        // The stripe is half as wide as the name, counted up to 150: a name 80 wide gets 40, one
        // 160 wide gets 75.
        p.fillRect(QRectF(148, covered.bottom() + 6, qMin(covered.width(), 150.0) * 0.5, 5), accent);
        break;
    }
    case 1: { // name in white on the colour, framed, pictogram above
        QLinearGradient bg(0, 0, WIDTH, HEIGHT);
        bg.setColorAt(0, main.lighter(118));
        bg.setColorAt(1, main.darker(125));
        p.fillRect(all, bg);
        p.setPen(QPen(QColor(255, 255, 255, 190), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(all.adjusted(10, 10, -10, -10), 10, 10);
        Glyphs::draw(p, glyph, QRectF(WIDTH / 2 - 17, 20, 34, 34), QColor(255, 255, 255, 230));
        p.setPen(Qt::white);
        Artist::fittedText(p, shown, QRectF(26, 58, WIDTH - 52, 84), style.font, 52, 24, Qt::AlignHCenter | Qt::AlignVCenter,
                           spacing);
        break;
    }
    default: { // a band of colour at the left with the badge, the name in colour on white
        p.fillRect(all, Artist::hsl(hue, 20, 97));
        QPainterPath band;
        band.moveTo(0, 0);
        band.lineTo(96, 0);
        band.cubicTo(80, 50, 118, 110, 88, HEIGHT);
        band.lineTo(0, HEIGHT);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(main);
        p.drawPath(band);
        const QRectF badge(16, 46, 64, 64);
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawPath(Artist::shape(style.shape, badge));
        Glyphs::draw(p, glyph, badge.adjusted(15, 15, -15, -15), main);
        p.setPen(main.darker(115));
        const QRectF covered = Artist::fittedText(p, shown, QRectF(118, 26, 188, 96), style.font, 50, 24,
                                                  Qt::AlignHCenter | Qt::AlignVCenter, spacing);
        p.setBrush(accent);
        // The dots sit 14 apart around the middle of the text; qMin keeps their centres at least
        // 14 above the bottom edge.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(covered.center().x() - 14 + i * 14, qMin(covered.bottom() + 12, HEIGHT - 14.0)), 3.5, 3.5);
        break;
    }
    }
    // Ends painting before the image is returned; p would otherwise still be active on it at that
    // point.
    p.end();
    return image;
}
