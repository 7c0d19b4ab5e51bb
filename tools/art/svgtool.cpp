// svgtool: small helper for drawing the app's art.
//
//   svgtool render <in.svg> <out.png|out.jpg> [width height] [quality]
//       Rasterizes one SVG at the given pixel size (default: its own size).
//   svgtool sheet <out.png> <scale> <max width> <background> <in.svg>...
//       Lays out every SVG at its own size times <scale>, in rows no wider than <max width>,
//       each with its file name under it.
//   svgtool textpath <font file|family> <weight> <pixel size> <letter spacing> <text>
//       Prints the outline of <text> as SVG path data on the first line and its
//       bounding box "x y width height" on the second (baseline at y = 0).
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

int render(const QStringList &args)
{
    if (args.size() < 2)
        return fail("render <in.svg> <out> [width height] [quality]");
    QSvgRenderer svg(args[0]);
    if (!svg.isValid())
        return fail("invalid SVG: " + args[0]);
    QSize size = svg.defaultSize();
    if (args.size() >= 4)
        size = QSize(args[2].toInt(), args[3].toInt());
    const int quality = args.size() >= 5 ? args[4].toInt() : -1;
    const bool jpeg = args[1].endsWith(".jpg") || args[1].endsWith(".jpeg");
    QImage image(size, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    if (!image.save(args[1], nullptr, quality))
        return fail("cannot write " + args[1]);
    return 0;
}

int sheet(const QStringList &args)
{
    if (args.size() < 5)
        return fail("sheet <out.png> <scale> <max width> <background> <in.svg>...");
    const qreal scale = args[1].toDouble();
    const int maxWidth = args[2].toInt();
    const QColor background(args[3]);
    const QStringList files = args.mid(4);
    if (scale <= 0 || maxWidth <= 0 || !background.isValid())
        return fail("sheet: bad scale, width or colour");
    const int label = 14;
    const int pad = 10;

    // Shelf layout: every picture at its own size times the scale, left to right, wrapping at
    // the maximum width, each with its file name under it.
    struct Placed
    {
        QString file;
        QRectF rect;
    };
    QList<Placed> placed;
    qreal x = pad;
    qreal y = pad;
    qreal shelf = 0;
    qreal width = 0;
    for (const QString &file : files) {
        QSvgRenderer svg(file);
        if (!svg.isValid())
            return fail("invalid SVG: " + file);
        const QSizeF size = QSizeF(svg.defaultSize()) * scale;
        const qreal cellWidth = qMax(size.width(), 90.0);
        if (x > pad && x + cellWidth + pad > maxWidth) {
            x = pad;
            y += shelf + label + 2 * pad;
            shelf = 0;
        }
        placed.append({file, QRectF(QPointF(x + (cellWidth - size.width()) / 2, y), size)});
        x += cellWidth + 2 * pad;
        width = qMax(width, x);
        shelf = qMax(shelf, size.height());
    }
    const int height = int(y + shelf + label + 2 * pad);
    QImage image(int(width), height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    painter.setFont(font);
    const QColor ink = background.lightness() > 128 ? QColor(90, 90, 90) : QColor(200, 200, 200);
    for (const Placed &p : placed) {
        QSvgRenderer svg(p.file);
        painter.setPen(QPen(QColor(ink.red(), ink.green(), ink.blue(), 60), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(p.rect.adjusted(-0.5, -0.5, 0.5, 0.5));
        // Pictures are shown as images of their own size, which clip them: so does the sheet.
        painter.save();
        painter.setClipRect(p.rect);
        svg.render(&painter, p.rect);
        painter.restore();
        painter.setPen(ink);
        const QRectF text(p.rect.center().x() - 100, p.rect.bottom() + 2, 200, label);
        painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop, QFileInfo(p.file).completeBaseName());
    }
    painter.end();
    return image.save(args[0]) ? 0 : fail("cannot write " + args[0]);
}

QString number(qreal value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text == "-0" ? "0" : text;
}

int textpath(const QStringList &args)
{
    if (args.size() < 5)
        return fail("textpath <font file|family> <weight> <pixel size> <letter spacing> <text>");
    // A font file is loaded first, so that outlines come from the app's embedded fonts rather
    // than from whatever is installed.
    QString family = args[0];
    if (QFileInfo(family).isFile()) {
        const int id = QFontDatabase::addApplicationFont(family);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            return fail("cannot load font " + family);
        family = families.first();
    }
    QFont font(family);
    font.setWeight(QFont::Weight(args[1].toInt()));
    font.setPixelSize(args[2].toInt());
    font.setLetterSpacing(QFont::AbsoluteSpacing, args[3].toDouble());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    QPainterPath path;
    path.addText(0, 0, font, args[4]);
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += "M" + number(e.x) + " " + number(e.y);
        } else if (e.isLineTo()) {
            d += "L" + number(e.x) + " " + number(e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c1 = path.elementAt(i + 1);
            const QPainterPath::Element c2 = path.elementAt(i + 2);
            d += "C" + number(e.x) + " " + number(e.y) + " " + number(c1.x) + " " + number(c1.y) + " "
                 + number(c2.x) + " " + number(c2.y);
            i += 2;
        }
    }
    const QRectF box = path.boundingRect();
    QTextStream out(stdout);
    out << d << "Z\n" << number(box.x()) << ' ' << number(box.y()) << ' ' << number(box.width()) << ' '
        << number(box.height()) << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return fail("usage: svgtool render|sheet|textpath ...");
    const QString command = args.takeFirst();
    if (command == "render")
        return render(args);
    if (command == "sheet")
        return sheet(args);
    if (command == "textpath")
        return textpath(args);
    return fail("unknown command " + command);
}
