/*
 * Chooses which copy of a picture to draw, the size to decode it at and the copy's name. scaleFor
 * tries the scales upward, judging each through enlargement, while decodeSize first finds the
 * drawn size, through fitted when proportions are kept. urlAt leaves the naming to pathAt. No
 * state is kept between calls.
 */
#include "content/PictureScale.h"

#include <algorithm>

namespace PictureScale {

QSizeF fitted(const QSizeF &frame, const QSizeF &picture)
{
    // An empty picture must leave here, since the branches below divide by its sides.
    if (picture.isEmpty() || (frame.width() <= 0 && frame.height() <= 0))
        return {};
    if (frame.height() <= 0)
        return {frame.width(), frame.width() * picture.height() / picture.width()};
    if (frame.width() <= 0)
        return {frame.height() * picture.width() / picture.height(), frame.height()};
    return picture.scaled(frame, Qt::KeepAspectRatio);
}

double enlargement(const QSizeF &drawn, const QSizeF &picture, int scale)
{
    if (drawn.isEmpty() || picture.isEmpty() || scale < 1)
        return 0;
    // The more enlarged side decides: 200 × 100 pixels drawn at 600 × 200 give max(3, 2), which is
    // 1.5 at scale 2.
    return std::max(drawn.width() / picture.width(), drawn.height() / picture.height()) / scale;
}

QSizeF decodeSize(const QSizeF &frame, bool fitted, const QSizeF &picture, int eighthsUnit)
{
    const QSizeF drawn = fitted ? PictureScale::fitted(frame, picture) : frame;
    if (picture.isEmpty() || drawn.isEmpty())
        return frame;
    if (eighthsUnit > 0) {
        const QSize whole = picture.toSize();
        for (int eighths = 1; eighths < 8; ++eighths) {
            // Both scaled sides must be whole multiples of eighthsUnit. With a unit of 1, a 1600 ×
            // 1200 picture drawn at 500 × 375 passes over 200 × 150 and 400 × 300 as too small and
            // returns 600 × 450.
            if ((whole.width() * eighths) % (8 * eighthsUnit) != 0 || (whole.height() * eighths) % (8 * eighthsUnit) != 0)
                continue;
            const QSizeF scaled(whole.width() * eighths / 8, whole.height() * eighths / 8);
            // A side of 0 in the frame is not bounded: the drawn size has it.
            if (scaled.width() >= drawn.width() && scaled.height() >= drawn.height())
                return scaled;
        }
    }
    if (picture.width() <= drawn.width() * MOST_ENLARGED && picture.height() <= drawn.height() * MOST_ENLARGED)
        return picture;
    // A fitted picture at the size it is drawn, its proportions kept: the frame's other side would
    // make Qt decode it to cover the frame, larger than it is drawn.
    return fitted ? drawn : frame;
}

int ratioInName(const QString &path)
{
    const qsizetype at = path.lastIndexOf(QLatin1Char('@'));
    // The length is tested before the characters are read, so a path ending in "@2" is never read
    // past its end.
    if (at <= 0 || at + 3 >= path.size() || !path.at(at + 1).isDigit() || path.at(at + 2) != QLatin1Char('x')
        || path.at(at + 3) != QLatin1Char('.'))
        return 1;
    return std::max(1, path.at(at + 1).digitValue());
}

int scaleFor(const QSizeF &drawn, const QSizeF &picture, const QList<int> &available)
{
    if (drawn.isEmpty() || picture.isEmpty())
        return 1;
    int largest = 1;
    for (int scale = 1; scale <= LARGEST; ++scale) {
        if (scale > 1 && !available.contains(scale))
            continue;
        // A 300 pixel side drawn at 800 is enlarged 2.67, 1.33 and 0.89 times at scales 1 to 3, so
        // 3 is taken; without that copy the loop ends with 2.
        if (enlargement(drawn, picture, scale) <= MOST_ENLARGED)
            return scale;
        largest = scale;
    }
    return largest;
}

QString pathAt(const QString &path, int scale)
{
    // Without a slash this is -1, so the test below also catches an empty path.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (path.size() == slash + 1)
        return {};
    if (scale <= 1)
        return path;
    const QString mark = QStringLiteral("@%1x").arg(scale);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot that starts the name (".jpg") or sits in a folder's name is not a suffix.
    if (dot <= slash + 1)
        return path + mark;
    return path.left(dot) + mark + path.mid(dot);
}

QUrl urlAt(const QUrl &url, int scale)
{
    if (scale <= 1 || !url.isValid())
        return url;
    // Taken encoded and set back strictly, so that an escape such as "%2F" stays one and does not
    // become a separator.
    const QString path = pathAt(url.path(QUrl::FullyEncoded), scale);
    if (path.isEmpty())
        return {};
    QUrl copy(url);
    copy.setPath(path, QUrl::StrictMode);
    return copy.isValid() ? copy : QUrl();
}

} // namespace PictureScale
