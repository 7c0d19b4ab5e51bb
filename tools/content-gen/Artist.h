#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRectF>
#include <QString>

class QImage;
class QPainter;

// Shared means of the painters: the fonts, colours from hue, lightness and saturation, badge shapes,
// text fitted into a box, and the files the pictures are saved to.
namespace Artist {

// Loads the fonts the pictures use; returns false when none could be loaded.
bool loadFonts();
// "sans", "serif", "condensed" or "light", bold unless light.
[[nodiscard]] QFont font(const QString &style, qreal pixelSize);

[[nodiscard]] QColor hsl(int hue, int saturation, int lightness, int alpha = 255);

// A closed badge outline of the given kind inside the box.
[[nodiscard]] QPainterPath shape(const QString &kind, const QRectF &box);

// Draws text in the largest font size from maxPx down to minPx at which it fits the box on one line
// or, failing that, on two lines broken at a space. Returns the rectangle actually covered.
QRectF fittedText(QPainter &painter, const QString &text, const QRectF &box, const QString &fontStyle,
                  qreal maxPx, qreal minPx, int flags, qreal letterSpacing = 0);

// A generator seeded from a text, so that a picture stays the same from run to run.
[[nodiscard]] QRandomGenerator seeded(const QString &key);

// Saves an image under each of the absolute paths (folders are created). JPEG for ".jpg" at that
// quality, in progressive scans or sequential; PNG otherwise.
bool save(const QImage &image, const QStringList &paths, QString *error, int jpegQuality = 80, bool progressive = true);

// The name as a logo shows it: the character reference "&#038;" as "&".
[[nodiscard]] QString displayName(const QString &name);

} // namespace Artist
