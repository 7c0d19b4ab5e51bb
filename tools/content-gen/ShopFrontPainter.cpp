/*
 * Draws one outlet's shop front as a picture, from its name and folder, the look of its category
 * and a view number. ShopFrontPainter::paint works from back to front: wall, ceiling lights and
 * floor, then the front with its sign and lit interior, then goods, door, glare and planter, so
 * each step may cover earlier ones. It calls shelfGoods for each shelf or rail to fill it with
 * items of the category's kind. Both draw from one random generator seeded by folder and view, so
 * adding, removing or reordering a random draw changes everything picked after it.
 */
#include "ShopFrontPainter.h"

#include "Artist.h"
#include "Glyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// Goods standing on a shelf whose top edge is at y, between x0 and x1.
void shelfGoods(QPainter &p, QRandomGenerator &rng, const QString &goods, qreal x0, qreal x1, qreal y, qreal height,
                int hue)
{
    // The y given here is the top of the space, not the board: garments hang down from y, while
    // the other goods rest their bottoms on y + height.
    p.setPen(Qt::NoPen);
    qreal x = x0 + 4;
    while (x < x1 - 10) {
        // The hue goes to Artist::hsl unwrapped. A style hue of 10, shifted by -22 for the shop
        // and -60 here, arrives as -72.
        const QColor c = Artist::hsl(hue + rng.bounded(-60, 61), rng.bounded(35, 75), rng.bounded(38, 70));
        qreal w = 10;
        if (goods == QLatin1String("garments")) {
            // a garment on a hanger
            w = rng.bounded(14, 22);
            // The upper bound of bounded is exclusive, so this gives 0.70 to 0.94 of the height:
            // on a 50-unit rail, garments 35 to 47 long.
            const qreal h = height * (0.7 + rng.bounded(25) / 100.0);
            QPainterPath g;
            g.moveTo(x + w * 0.25, y + 4);
            g.lineTo(x + w * 0.75, y + 4);
            g.lineTo(x + w, y + h);
            g.lineTo(x, y + h);
            g.closeSubpath();
            p.setBrush(c);
            p.drawPath(g);
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.drawLine(QPointF(x + w / 2, y), QPointF(x + w / 2, y + 4));
            p.setPen(Qt::NoPen);
            x += w + 3;
            // Garments keep a fixed gap of 3 and skip the random gap at the loop's end, so they
            // use one random draw fewer per item.
            continue;
        }
        if (goods == QLatin1String("bottles")) {
            w = rng.bounded(7, 12);
            const qreal h = height * (0.45 + rng.bounded(45) / 100.0);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(x, y + height - h, w, h), 2, 2);
            p.drawRect(QRectF(x + w * 0.3, y + height - h - 4, w * 0.4, 4));
        } else if (goods == QLatin1String("round")) {
            w = rng.bounded(12, 20);
            p.setBrush(c);
            p.drawEllipse(QRectF(x, y + height - w, w, w));
        } else if (goods == QLatin1String("plates")) {
            w = rng.bounded(18, 26);
            p.setBrush(QColor(245, 242, 236));
            // Flattening the ellipse shows the plate at a slant: one 20 wide is 9 high, with a
            // coloured centre 10 by 5.6.
            p.drawEllipse(QRectF(x, y + height - w * 0.45, w, w * 0.45));
            p.setBrush(c);
            p.drawEllipse(QRectF(x + w * 0.25, y + height - w * 0.38, w * 0.5, w * 0.28));
        } else if (goods == QLatin1String("devices")) {
            w = rng.bounded(14, 24);
            const qreal h = height * (0.5 + rng.bounded(40) / 100.0);
            p.setBrush(QColor(40, 44, 52));
            p.drawRoundedRect(QRectF(x, y + height - h, w, h), 2, 2);
            QLinearGradient screen(x, y + height - h, x + w, y + height);
            screen.setColorAt(0, c.lighter(150));
            screen.setColorAt(1, c);
            p.setBrush(screen);
            p.drawRect(QRectF(x + 2, y + height - h + 2, w - 4, h - 4));
        } else { // boxes and books
            w = rng.bounded(5, 14);
            const qreal h = height * (0.55 + rng.bounded(40) / 100.0);
            p.setBrush(c);
            p.drawRect(QRectF(x, y + height - h, w, h));
        }
        // The step is at least 6, the narrowest box plus the smallest gap, so the loop always
        // ends.
        x += w + rng.bounded(1, 5);
    }
}

} // namespace

QImage ShopFrontPainter::paint(const Outlet &outlet, const CategoryStyle &style, int view, int scale)
{
    QImage image(WIDTH * scale, HEIGHT * scale, QImage::Format_RGB32);
    image.fill(Qt::black); // a new image holds whatever memory held: edges would show it
    QPainter p(&image);
    p.scale(scale, scale); // drawn in the 1× picture's units at every scale
    const QString glyph = outlet.glyph.isEmpty() ? style.glyph : outlet.glyph;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The scale is left out of the seed, so a larger picture shows the same shop with the same
    // goods.
    QRandomGenerator rng = Artist::seeded(QStringLiteral("front:%1:%2").arg(outlet.folder).arg(view));
    const int hue = style.hue + rng.bounded(-22, 23);
    // Only view 1 is evening; every other number gives the daytime colours.
    const bool evening = view == 1;

    // Gallery wall and ceiling.
    QLinearGradient wall(0, 0, 0, HEIGHT);
    wall.setColorAt(0, evening ? QColor(70, 66, 74) : QColor(226, 221, 212));
    wall.setColorAt(0.8, evening ? QColor(98, 92, 96) : QColor(204, 198, 188));
    p.fillRect(QRectF(0, 0, WIDTH, HEIGHT), wall);
    p.fillRect(QRectF(0, 0, WIDTH, 26), evening ? QColor(40, 38, 46) : QColor(238, 236, 232));
    for (int i = 0; i < 5; ++i) {
        // The glow's radius of 60 matches the 120-wide rectangle below, so it fades out before the
        // sides. Lamps stand 80 apart, so neighbouring glows overlap by 40 and add up.
        QRadialGradient light(40 + i * 80, 24, 60);
        light.setColorAt(0, QColor(255, 248, 225, evening ? 150 : 90));
        light.setColorAt(1, QColor(255, 248, 225, 0));
        p.fillRect(QRectF(i * 80 - 20, 20, 120, 80), light);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 252, 240));
        p.drawEllipse(QPointF(40 + i * 80, 24), 6, 2.5);
    }

    const QRectF frame(26, 42, WIDTH - 52, 178);
    const QColor main = Artist::hsl(hue, rng.bounded(55, 80), rng.bounded(34, 44));
    const QColor frameColor = Artist::hsl(hue, 15, evening ? 14 : 22);

    // Floor.
    QLinearGradient floor(0, frame.bottom(), 0, HEIGHT);
    floor.setColorAt(0, evening ? QColor(80, 76, 82) : QColor(186, 180, 170));
    floor.setColorAt(1, evening ? QColor(50, 48, 56) : QColor(150, 144, 136));
    p.fillRect(QRectF(0, frame.bottom(), WIDTH, HEIGHT - frame.bottom()), floor);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int i = -8; i < 14; ++i)
        p.drawLine(QPointF(WIDTH / 2 + i * 14, frame.bottom()), QPointF(WIDTH / 2 + i * 48, HEIGHT));

    // The front: frame, sign band, interior.
    p.setPen(Qt::NoPen);
    p.fillRect(frame, frameColor);
    const QRectF sign(frame.left(), frame.top(), frame.width(), 40);
    QLinearGradient signFill(0, sign.top(), 0, sign.bottom());
    signFill.setColorAt(0, main.lighter(115));
    signFill.setColorAt(1, main.darker(110));
    p.fillRect(sign, signFill);
    Glyphs::draw(p, glyph, QRectF(sign.left() + 12, sign.top() + 8, 24, 24), QColor(255, 255, 255, 220));
    p.setPen(Qt::white);
    const QString shown = style.font == QLatin1String("serif") ? Artist::displayName(outlet.name).toUpper()
                                                               : Artist::displayName(outlet.name);
    // The glyph ends 36 units in, so a margin of 46 keeps the name clear of it; the same margin on
    // the right keeps the name centred on the sign.
    Artist::fittedText(p, shown, sign.adjusted(46, 4, -46, -4), style.font, 26, 14, Qt::AlignHCenter | Qt::AlignVCenter,
                       style.font == QLatin1String("serif") ? 6 : 0);

    // With the frame from 42 to 220 and the sign down to 82, the interior runs from 90 to 220,
    // level with the floor's edge.
    const QRectF inside = QRectF(frame.left() + 8, sign.bottom() + 8, frame.width() - 16, frame.bottom() - sign.bottom() - 8);
    QLinearGradient back(0, inside.top(), 0, inside.bottom());
    back.setColorAt(0, Artist::hsl(hue, 30, evening ? 80 : 90));
    back.setColorAt(1, Artist::hsl(hue, 25, evening ? 62 : 74));
    p.fillRect(inside, back);
    for (int i = 0; i < 3; ++i) {
        QRadialGradient spot(inside.left() + inside.width() * (0.2 + 0.3 * i), inside.top(), 70);
        spot.setColorAt(0, QColor(255, 250, 230, evening ? 170 : 110));
        spot.setColorAt(1, QColor(255, 250, 230, 0));
        p.fillRect(inside, spot);
    }

    // Door in one of three places, windows with shelves of goods beside it.
    const int doorAt = rng.bounded(3);
    const qreal doorW = 64;
    const qreal doorX = doorAt == 0 ? inside.left() + 20 : doorAt == 1 ? inside.center().x() - doorW / 2 : inside.right() - 20 - doorW;
    const QRectF door(doorX, inside.top() + 4, doorW, inside.height() - 4);
    const qreal shelfH = 30;
    for (const QRectF &window : {QRectF(inside.left(), inside.top(), door.left() - inside.left(), inside.height()),
                                 QRectF(door.right(), inside.top(), inside.right() - door.right(), inside.height())}) {
        // A door at the left or right leaves a strip just 20 wide on that side, which stays empty;
        // a centred door gets goods on both sides.
        if (window.width() < 30)
            continue;
        const int rows = style.goods == QLatin1String("garments") ? 2 : 3;
        for (int r = 0; r < rows; ++r) {
            // The interior is 130 high, so three rows start at 100, 138.7 and 177.3, and two
            // garment rails at 100 and 158.
            const qreal y = window.top() + 10 + r * (window.height() - 14) / rows;
            if (style.goods == QLatin1String("garments")) {
                p.setPen(QPen(QColor(70, 70, 70), 1.5));
                p.drawLine(QPointF(window.left() + 6, y), QPointF(window.right() - 6, y));
                shelfGoods(p, rng, style.goods, window.left() + 6, window.right() - 6, y, (window.height() - 14) / rows - 8, hue);
            } else {
                shelfGoods(p, rng, style.goods, window.left() + 6, window.right() - 6, y, shelfH, hue);
                // The board lies right under the goods, at y + shelfH; the lowest ends near 210,
                // above the floor at 220.
                p.fillRect(QRectF(window.left() + 4, y + shelfH, window.width() - 8, 3), QColor(255, 255, 255, 200));
            }
        }
    }
    // The door: glass with a frame and a handle.
    p.setPen(QPen(frameColor, 4));
    // The nearly clear fill goes over goods already drawn, so any that reach into the doorway show
    // through the glass.
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(door);
    p.setPen(QPen(QColor(220, 220, 220), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(door.right() - 12, door.center().y() - 14), QPointF(door.right() - 12, door.center().y() + 14));
    // Mullions between glass panes.
    p.setPen(QPen(frameColor, 5));
    // One bar along the top of the whole interior, covering the upper edge of the panes and door.
    p.drawLine(QPointF(inside.left(), inside.top()), QPointF(inside.right(), inside.top()));
    // Reflections on the glass.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        const qreal x = inside.left() + 40 + i * 170 + rng.bounded(40);
        QPainterPath glare;
        // Top and bottom edges are both 34 wide, with the bottom shifted 50 to the left, which
        // makes a slanted band.
        glare.moveTo(x, inside.top());
        glare.lineTo(x + 34, inside.top());
        glare.lineTo(x - 16, inside.bottom());
        glare.lineTo(x - 50, inside.bottom());
        glare.closeSubpath();
        p.setBrush(QColor(255, 255, 255, evening ? 18 : 38));
        p.drawPath(glare);
    }
    // Floor reflection of the front.
    QLinearGradient reflection(0, frame.bottom(), 0, frame.bottom() + 30);
    reflection.setColorAt(0, QColor(main.red(), main.green(), main.blue(), 60));
    // The end colour keeps the sign's red, green and blue and drops only the alpha, so the fade
    // doesn't shift in tint.
    reflection.setColorAt(1, QColor(main.red(), main.green(), main.blue(), 0));
    p.fillRect(QRectF(frame.left(), frame.bottom(), frame.width(), 30), reflection);
    // A planter beside the front, on some.
    if (rng.bounded(2) == 0) {
        // The side is drawn only when there is a planter. These draws come last, so they can't
        // disturb the goods or door.
        const qreal x = rng.bounded(2) == 0 ? 6 : WIDTH - 34;
        p.setBrush(QColor(90, 84, 78));
        p.drawRoundedRect(QRectF(x, HEIGHT - 46, 28, 30), 4, 4);
        for (int i = 0; i < 7; ++i) {
            p.setBrush(Artist::hsl(120 + rng.bounded(-15, 20), 45, 28 + rng.bounded(15)));
            // Leaves come after the pot and hide its rim: the lowest centre is at HEIGHT - 50 and
            // reaches 11 down, 7 past the pot's top at HEIGHT - 46.
            p.drawEllipse(QPointF(x + 4 + rng.bounded(20), HEIGHT - 50 - rng.bounded(26)), 9, 11);
        }
    }
    // Painting must finish before the image is handed back, as the return value is made before the
    // painter's destructor would run.
    p.end();
    return image;
}
