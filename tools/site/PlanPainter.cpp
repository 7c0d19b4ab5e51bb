/*
 * Paints a floor plan into an image of the mall's size, with positions given in cells and scaled
 * by Site::CELL. The layers go from back to front, later ones covering earlier ones: the building
 * with its wall, the services, the units with their shopfronts, and last the escalators. Several
 * steps count on being painted over, so their order matters.
 */
#include "PlanPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor OUTSIDE(0xEC, 0xEE, 0xF1);
const QColor FLOOR_COLOUR(0xFB, 0xFA, 0xF7);
const QColor OUTLINE(0x55, 0x60, 0x6E);
const QColor UNIT_BORDER(0x9A, 0xA3, 0xAF);
const QColor SERVICE(0xD9, 0xDD, 0xE3);
const QColor ESCALATOR(0x00, 0x66, 0x99);

const QMap<QString, QColor> &categories()
{
    static const QMap<QString, QColor> map{
        {QStringLiteral("cyan"), QColor(0x73B9FF)},  {QStringLiteral("blue"), QColor(0x2D00B2)},
        {QStringLiteral("red"), QColor(0xFF0000)},   {QStringLiteral("violet"), QColor(0xFF26FF)},
        {QStringLiteral("green"), QColor(0x00B200)}, {QStringLiteral("yellow"), QColor(0xFFC926)}};
    return map;
}

QColor tint(const QColor &c, double amount)
{
    // Mixes the colour with white: amount 1 keeps it and 0 gives white. Pure red at 0.22 becomes
    // red 1, green 0.78, blue 0.78.
    return QColor::fromRgbF(float(1 - amount + amount * c.redF()), float(1 - amount + amount * c.greenF()),
                            float(1 - amount + amount * c.blueF()));
}

QRectF pixels(const QRect &cells)
{
    // Built from width and height because QRect's right() and bottom() fall one short of the true
    // edge; this way neighbouring blocks meet exactly.
    return QRectF(cells.left() * Site::CELL, cells.top() * Site::CELL, cells.width() * Site::CELL,
                  cells.height() * Site::CELL);
}

void drawEscalator(QPainter &p, QPointF centre, const QString &letter, const QString &family)
{
    const QRectF box(centre.x() - 22, centre.y() - 22, 44, 44);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(ESCALATOR);
    p.drawRoundedRect(box, 7, 7);
    // A flight of steps rising to the right.
    QPainterPath steps;
    const double s = 6.0;
    // Four steps of 6 and a last tread lead from 8 to 38 across the 44-pixel box and from 10 to 34
    // above its bottom. At 20 across, where the letter's square ends, the line has only climbed to
    // 22 below the top, so it stays clear of the letter, which ends at 18.
    QPointF at(box.left() + 8, box.bottom() - 10);
    steps.moveTo(at);
    for (int i = 0; i < 4; ++i) {
        at += QPointF(s, 0);
        steps.lineTo(at);
        at += QPointF(0, -s);
        steps.lineTo(at);
    }
    at += QPointF(s, 0);
    steps.lineTo(at);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(steps);
    QFont font(family);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(box.left() + 4, box.top() + 2, 16, 16), Qt::AlignCenter, letter);
}

} // namespace

QImage PlanPainter::paint(const Site::Mall &mall, const Site::Floor &floor) const
{
    QImage image(mall.width, mall.height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill has to come before any drawing.
    image.fill(OUTSIDE);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The building: everything the floor holds, with a wall around it.
    QPainterPath building;
    // With the default odd-even rule, places where two rectangles overlap would become holes.
    building.setFillRule(Qt::WindingFill);
    for (const QRect &c : floor.corridors)
        building.addRect(pixels(c));
    for (const QRect &c : floor.services)
        building.addRect(pixels(c));
    for (const Site::Unit &u : floor.units)
        building.addRect(pixels(u.cells));
    // Merging removes the edges between touching rectangles, so the wall follows only the borders
    // of the whole shape.
    building = building.simplified();
    p.setPen(QPen(OUTLINE, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(FLOOR_COLOUR);
    p.drawPath(building);
    // The 6-pixel line lies half inside the shape. Filling again without a pen covers that inner
    // half and leaves a wall of 3 pixels outside the floor.
    p.setPen(Qt::NoPen);
    p.drawPath(building);

    for (const QRect &c : floor.services) {
        p.setPen(QPen(UNIT_BORDER, 1.5));
        p.setBrush(SERVICE);
        p.drawRect(pixels(c).adjusted(1, 1, -1, -1));
    }

    // A unit must have at least one code, since the tile of the first one places the doorway.
    for (const Site::Unit &u : floor.units) {
        const QColor colour = categories().value(u.color, Qt::gray);
        const QRectF r = pixels(u.cells).adjusted(1, 1, -1, -1);
        p.setPen(QPen(UNIT_BORDER, 1.5));
        p.setBrush(tint(colour, 0.22));
        p.drawRect(r);
        // The shopfront along the entrance side, with the doorway left open.
        const QPoint door = u.tiles.value(u.codes.first());
        QRectF front;
        QRectF doorway;
        const double t = 5;
        // The front is a band 5 pixels deep along the whole side, and the doorway is one cell of
        // it less a pixel at each end. N and S use only the door tile's column, W and the
        // remaining case, the right side, only its row.
        if (u.door == QLatin1Char('N')) {
            front = QRectF(r.left(), r.top(), r.width(), t);
            doorway = QRectF(door.x() * Site::CELL + 1, r.top(), Site::CELL - 2, t);
        } else if (u.door == QLatin1Char('S')) {
            front = QRectF(r.left(), r.bottom() - t, r.width(), t);
            doorway = QRectF(door.x() * Site::CELL + 1, r.bottom() - t, Site::CELL - 2, t);
        } else if (u.door == QLatin1Char('W')) {
            front = QRectF(r.left(), r.top(), t, r.height());
            doorway = QRectF(r.left(), door.y() * Site::CELL + 1, t, Site::CELL - 2);
        } else {
            front = QRectF(r.right() - t, r.top(), t, r.height());
            doorway = QRectF(r.right() - t, door.y() * Site::CELL + 1, t, Site::CELL - 2);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(front);
        // The doorway is no gap in the band: it is painted over it in the floor's colour, so it
        // must follow the front.
        p.setBrush(FLOOR_COLOUR);
        p.drawRect(doorway);
    }

    // The escalators belong to the mall and not to the floor, so the same symbols appear on every
    // plan.
    for (auto it = mall.escalators.begin(); it != mall.escalators.end(); ++it)
        drawEscalator(p, QPointF(it->x() * Site::CELL + 4, it->y() * Site::CELL + 4), it.key(), m_fontFamily);
    // The painter is ended before the image is handed over, as it must not still be active on it
    // then.
    p.end();
    return image;
}
