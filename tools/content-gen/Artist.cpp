/*
 * Supplies the drawing helpers for generated pictures: fonts, colours, outlines, fitted text,
 * repeatable random numbers and writing the result to disk. Font loading fills one shared table
 * from style name to family, and every later font request reads it, including each size tried
 * while fitting text. Loading therefore has to come first, after a QGuiApplication exists. The
 * other helpers keep no state between calls and depend only on their arguments.
 */
#include "Artist.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtMath>

namespace {

// The table is built on first use and lives until the program ends. An empty family records that
// no candidate for that style could be loaded.
QHash<QString, QString> &families()
{
    static QHash<QString, QString> map;
    return map;
}

// Tries the paths in order and returns the first family name of the first file Qt accepts, so
// earlier candidates take precedence. An empty string means that none loaded.
QString addFont(const QStringList &candidates)
{
    for (const QString &path : candidates) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0) {
            const QStringList names = QFontDatabase::applicationFontFamilies(id);
            if (!names.isEmpty())
                return names.first();
        }
    }
    return QString();
}

} // namespace

namespace Artist {

// Looks in the source tree before the system folders for the styles that have a copy there. True
// means at least one style loaded, not all of them; font falls back to sans for the rest.
bool loadFonts()
{
    const QString repo = QStringLiteral(VENDOLO_SOURCE_DIR "/src/qml/fonts/");
    const QString system = QStringLiteral("/usr/share/fonts/truetype/");
    families().insert(QStringLiteral("sans"),
                      addFont({repo + QStringLiteral("OpenSans-Bold.ttf"), system + QStringLiteral("open-sans/OpenSans-Bold.ttf")}));
    families().insert(QStringLiteral("condensed"),
                      addFont({repo + QStringLiteral("RobotoCondensed-Bold.ttf"),
                               system + QStringLiteral("roboto/unhinted/RobotoCondensed-Bold.ttf")}));
    families().insert(QStringLiteral("serif"), addFont({system + QStringLiteral("dejavu/DejaVuSerifCondensed-Bold.ttf"),
                                                        system + QStringLiteral("dejavu/DejaVuSerif-Bold.ttf")}));
    families().insert(QStringLiteral("light"), addFont({system + QStringLiteral("open-sans/OpenSans-Light.ttf")}));
    bool any = false;
    for (const QString &f : families())
        any = any || !f.isEmpty();
    return any;
}

QFont font(const QString &style, qreal pixelSize)
{
    QString family = families().value(style);
    if (family.isEmpty())
        family = families().value(QStringLiteral("sans"));
    QFont f(family);
    // QFont accepts only sizes above zero, so 0.4, which rounds to 0, becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    // The weight follows the requested style even after the fallback, so a missing light family
    // asks for the light weight of sans.
    f.setWeight(style == QLatin1String("light") ? QFont::Light : QFont::Bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QColor hsl(int hue, int saturation, int lightness, int alpha)
{
    // The remainder of a negative hue is negative in C++, hence the added 360: -30 becomes 330.
    // Saturation and lightness are percentages scaled to 255 and clamped, so 50 gives 127 and 120
    // gives 255.
    return QColor::fromHsl(((hue % 360) + 360) % 360, qBound(0, saturation * 255 / 100, 255),
                           qBound(0, lightness * 255 / 100, 255), alpha);
}

// Builds the outline inside box, stretching with its width and height. An unknown kind gives an
// ellipse rather than an error.
QPainterPath shape(const QString &kind, const QRectF &box)
{
    QPainterPath p;
    const QPointF c = box.center();
    const qreal w = box.width(), h = box.height();
    if (kind == QLatin1String("square")) {
        p.addRoundedRect(box, w * 0.22, h * 0.22);
    } else if (kind == QLatin1String("diamond")) {
        p.moveTo(c.x(), box.top());
        p.lineTo(box.right(), c.y());
        p.lineTo(c.x(), box.bottom());
        p.lineTo(box.left(), c.y());
        p.closeSubpath();
    } else if (kind == QLatin1String("hexagon")) {
        for (int i = 0; i < 6; ++i) {
            // The 30 degree offset puts corners at 90 and 270 degrees, so the hexagon stands on a
            // point. It fills the full height but only about 87% of the width, as cos 30 is 0.866.
            const qreal a = qDegreesToRadians(60.0 * i + 30);
            const QPointF pt(c.x() + w / 2 * qCos(a), c.y() + h / 2 * qSin(a));
            i == 0 ? p.moveTo(pt) : p.lineTo(pt);
        }
        p.closeSubpath();
    } else if (kind == QLatin1String("arch")) {
        p.moveTo(box.left(), box.bottom());
        p.lineTo(box.left(), box.top() + w / 2);
        // Qt measures angles counter-clockwise, so starting at 180 and sweeping -180 runs from the
        // left side over the top to the right. The circle's diameter is the box width, which is
        // why the sides stop w / 2 below the top.
        p.arcTo(QRectF(box.left(), box.top(), w, w), 180, -180);
        p.lineTo(box.right(), box.bottom());
        p.closeSubpath();
    } else if (kind == QLatin1String("shield")) {
        p.moveTo(box.left(), box.top());
        p.lineTo(box.right(), box.top());
        p.lineTo(box.right(), box.top() + h * 0.45);
        p.quadTo(box.right(), box.bottom() - h * 0.1, c.x(), box.bottom());
        p.quadTo(box.left(), box.bottom() - h * 0.1, box.left(), box.top() + h * 0.45);
        p.closeSubpath();
    } else if (kind == QLatin1String("leaf")) {
        p.moveTo(box.left(), box.bottom());
        p.cubicTo(box.left(), box.top() + h * 0.2, box.left() + w * 0.3, box.top(), box.right(), box.top());
        // This is the first curve turned half a turn about the centre, leaving the tips at bottom
        // left and top right.
        p.cubicTo(box.right(), box.bottom() - h * 0.2, box.right() - w * 0.3, box.bottom(), box.left(), box.bottom());
        p.closeSubpath();
    } else {
        p.addEllipse(box);
    }
    return p;
}

// Draws with the painter's current pen, leaves the chosen font set on it, and returns the area the
// lines cover, which can be narrower than box.
QRectF fittedText(QPainter &painter, const QString &text, const QRectF &box, const QString &fontStyle,
                  qreal maxPx, qreal minPx, int flags, qreal letterSpacing)
{
    auto fontAt = [&](qreal px) {
        QFont f = font(fontStyle, px);
        // letterSpacing is a difference in percent: 5 gives 105% of the normal spacing.
        if (letterSpacing != 0)
            f.setLetterSpacing(QFont::PercentageSpacing, 100 + letterSpacing);
        return f;
    };
    // One line at the largest size that fits, or two lines broken at the space nearest the middle.
    QStringList lines{text};
    qreal px = maxPx;
    for (; px >= minPx; px -= 1) {
        const QFontMetricsF fm(fontAt(px));
        if (fm.horizontalAdvance(text) <= box.width() && fm.height() <= box.height())
            break;
    }
    if (px < minPx && text.contains(QLatin1Char(' '))) {
        int best = -1;
        // A tie keeps the earlier space. In "Big red box" the middle is 5 and the spaces at 3 and
        // 7 are equally far, so it breaks into "Big" and "red box".
        for (int i = 0; i < text.size(); ++i)
            if (text.at(i) == QLatin1Char(' ') && (best < 0 || qAbs(i - text.size() / 2) < qAbs(best - text.size() / 2)))
                best = i;
        lines = QStringList{text.left(best), text.mid(best + 1)};
        for (px = maxPx; px >= minPx * 0.8; px -= 1) {
            const QFontMetricsF fm(fontAt(px));
            if (qMax(fm.horizontalAdvance(lines[0]), fm.horizontalAdvance(lines[1])) <= box.width()
                && fm.height() * 2 <= box.height())
                break;
        }
    }
    // A single long word that fits at no size down to the minimum shrinks further until it fits.
    if (px < minPx * 0.8 || lines.size() == 1) {
        // The failed loop ends one step below its limit, so the size is raised to the floor first:
        // with minPx 20, two lines stop at 15 and resume from 16. From here only the width is
        // tested, and shrinking ends at about 8 pixels.
        px = qMax(px, minPx * 0.8);
        while (px > 8) {
            const QFontMetricsF fm(fontAt(px));
            qreal widest = 0;
            for (const QString &line : lines)
                widest = qMax(widest, fm.horizontalAdvance(line));
            if (widest <= box.width())
                break;
            px -= 1;
        }
    }
    const QFont f = fontAt(px);
    painter.setFont(f);
    const QFontMetricsF fm(f);
    const qreal lineHeight = fm.height() * 0.96;
    const qreal total = lineHeight * lines.size();
    qreal y = box.top();
    if (flags & Qt::AlignVCenter)
        y = box.center().y() - total / 2;
    else if (flags & Qt::AlignBottom)
        y = box.bottom() - total;
    QRectF covered;
    for (const QString &line : lines) {
        const QRectF lineBox(box.left(), y, box.width(), lineHeight);
        const int h = flags & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
        painter.drawText(lineBox, h | Qt::AlignVCenter, line);
        const qreal adv = fm.horizontalAdvance(line);
        // Repeats the alignment that drawText applies, so that covered follows the text's own
        // width and not the whole box.
        const qreal x = (h & Qt::AlignHCenter) ? box.center().x() - adv / 2 : (h & Qt::AlignRight) ? box.right() - adv : box.left();
        covered = covered.united(QRectF(x, y, adv, lineHeight));
        y += lineHeight;
    }
    return covered;
}

QRandomGenerator seeded(const QString &key)
{
    // FNV-1a over the UTF-8 bytes: the same seed on every run and every machine.
    quint32 h = 2166136261u;
    for (const char c : key.toUtf8()) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the seed between platforms. The multiplication wraps at 32 bits, as the
        // hash requires.
        h ^= static_cast<quint8>(c);
        h *= 16777619u;
    }
    return QRandomGenerator(h);
}

// Writes the same image to each path and stops at the first failure, leaving the files already
// written in place. error must point to a string, which is set only on failure.
bool save(const QImage &image, const QStringList &paths, QString *error, int jpegQuality, bool progressive)
{
    for (const QString &path : paths) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImageWriter writer(path);
        if (path.endsWith(QLatin1String(".jpg"))) {
            writer.setFormat("jpeg");
            writer.setQuality(jpegQuality);
            writer.setOptimizedWrite(true);
            writer.setProgressiveScanWrite(progressive);
        } else {
            writer.setFormat("png");
            writer.setCompression(100); // Qt's scale: 100 is the strongest

        }
        // Every picture is opaque; without an alpha channel the files are smaller.
        const QImage out = image.convertToFormat(QImage::Format_RGB32);
        if (!writer.write(out)) {
            *error = QStringLiteral("%1: %2").arg(path, writer.errorString());
            return false;
        }
    }
    return true;
}

// Turns only this one HTML entity back into a plain ampersand, working on a copy.
QString displayName(const QString &name)
{
    QString n = name;
    return n.replace(QLatin1String("&#038;"), QLatin1String("&"));
}

} // namespace Artist
