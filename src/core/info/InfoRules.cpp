/*
 * Computes the geometry, text sizes, colours and HTML that the text pages draw with, without
 * keeping any state. The page and column tops and the column height build on subHeaderHeight and
 * socialButtonHeight, so a changed header or button height moves them together. The readers of
 * `size` and `color` attributes answer unreadable text with a default instead of an error.
 */
#include "info/InfoRules.h"

#include "foundation/Settings.h"
#include "content/ServerHtml.h"
#include "theme/ComponentGeometry.h"
#include "theme/MallTheme.h"
#include "theme/SizeClass.h"

#include <QRegularExpression>

#include <algorithm>

qreal InfoRules::subHeaderHeight(int sizeClass, qreal scale)
{
    return ComponentGeometry::subHeaderHeight(sizeClass, scale);
}

// 0 without the button lets pageTop and columnHeight add or subtract the result without asking
// whether there is one.
qreal InfoRules::socialButtonHeight(int sizeClass, bool socialButton)
{
    if (!socialButton)
        return 0;
    return sizeClass == SizeClass::Small ? SMALL_SOCIAL_BUTTON_HEIGHT : SOCIAL_BUTTON_HEIGHT;
}

qreal InfoRules::socialIconSide(int sizeClass)
{
    return sizeClass == SizeClass::Small ? SMALL_SOCIAL_ICON_SIDE : 0;
}

qreal InfoRules::pageTop(int sizeClass, bool socialButton, qreal scale)
{
    return subHeaderHeight(sizeClass, scale) + socialButtonHeight(sizeClass, socialButton);
}

qreal InfoRules::columnTop(int sizeClass, bool socialButton, qreal scale)
{
    return pageTop(sizeClass, socialButton, scale) + (socialButton ? 0 : COLUMN_OFFSET_WITHOUT_BUTTON);
}

qreal InfoRules::columnWidth(qreal stageWidth)
{
    return std::max<qreal>(0, stageWidth - COLUMN_INSET);
}

// Held at 0, so a stage shorter than its headers, button and margin gives an empty column and not
// a negative height.
qreal InfoRules::columnHeight(qreal stageHeight, int sizeClass, bool socialButton, qreal scale)
{
    const auto c = SizeClass::Class(sizeClass);
    return std::max<qreal>(0, stageHeight - SizeClass::headerHeight(c) - subHeaderHeight(sizeClass, scale)
                                  - COLUMN_BOTTOM_MARGIN - socialButtonHeight(sizeClass, socialButton));
}

qreal InfoRules::entryWidth(qreal stageWidth)
{
    return std::max<qreal>(0, stageWidth - ENTRY_INSET);
}

// A width of 745 gives 609, and 372.5 gives 304.5; the width is a qreal, so nothing is cut to
// whole units.
qreal InfoRules::mapPictureHeight(qreal width)
{
    return width * MAP_PICTURE_HEIGHT / MAP_PICTURE_WIDTH;
}

int InfoRules::textPixelSize(int designSize, qreal textScale)
{
    return MallTheme::pixelSize(designSize, textScale);
}

int InfoRules::designSize(const QString &size)
{
    const QString digits = size.trimmed();
    // Needs one digit other than 0, so "0", "-5", "12.5" and empty text give 28.
    static const QRegularExpression positive(QStringLiteral("^\\+?0*[1-9][0-9]*$"));
    if (!positive.match(digits).hasMatch())
        return DEFAULT_TEXT_SIZE;
    // Read as far as it can matter: a number of more digits than the largest bound has is large.
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    // Clamped before the cast to int: "4" gives 8, "200" gives 96, and digits that overflow
    // qlonglong give 96 too.
    return ok ? int(std::clamp<qlonglong>(value, MIN_TEXT_SIZE, MAX_TEXT_SIZE)) : MAX_TEXT_SIZE;
}

QColor InfoRules::textColor(const QString &color)
{
    const QString value = color.trimmed();
    // "0x" and one to six hexadecimal digits: the number is the colour's 24-bit RGB.
    static const QRegularExpression form(QStringLiteral("^0[xX]([0-9a-fA-F]{1,6})$"));
    const QRegularExpressionMatch match = form.match(value);
    if (!match.hasMatch())
        return QColor(Qt::black);
    // Six digits at most fit in 24 bits, and the top byte makes the colour opaque: "0x7E1325" is
    // red 126, green 19, blue 37. Fewer digits fill from the low end, so "0xFF" is pure blue.
    return QColor::fromRgb(QRgb(0xff000000u | match.captured(1).toUInt(nullptr, 16)));
}

QString InfoRules::pageHtml(const QString &html)
{
    return ServerHtml::styled(html);
}

QString InfoRules::socialPageUrl()
{
    return Settings::socialPageUrl();
}

QString InfoRules::mapServiceUrl()
{
    return Settings::mapServiceUrl();
}
