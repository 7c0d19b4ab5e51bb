#include "gifts/GiftRules.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcGifts, "vendolo.gifts")

// Whole euros beyond this many digits cannot be summed in cents without overflow; no gift costs that.
constexpr int MAX_EURO_DIGITS = 12;

// A price in cents: an optional sign, whole euros and an optional decimal part after a point
// ("12", "12.5", ".5", "12.") or, as an Italian mall writes it, after a comma ("12,50"), the whole
// euros then perhaps grouped by thousands with points ("1.234,50"). Digits past the cents round half
// away from zero. Anything else (empty, an exponent, letters, a point and a comma in another
// order) does not read as a price.
std::optional<qint64> cents(const QString &price)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    static const QRegularExpression italian(QStringLiteral("^[+-]?(?:\\d*|\\d{1,3}(?:\\.\\d{3})+),\\d*$"));
    QString text = price.trimmed();
    if (italian.match(text).hasMatch())
        text = text.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch() || m.capturedLength(2) + m.capturedLength(3) == 0 || m.capturedLength(2) > MAX_EURO_DIGITS)
        return std::nullopt;
    const QString fraction = m.captured(3);
    qint64 value = m.captured(2).toLongLong() * 100;
    value += fraction.mid(0, 2).leftJustified(2, QLatin1Char('0')).toLongLong();
    if (fraction.size() > 2 && fraction.at(2) >= QLatin1Char('5'))
        value += 1;
    return m.captured(1) == QLatin1String("-") ? -value : value;
}

} // namespace

namespace GiftRules {

QString costText(const QStringList &prices)
{
    qint64 total = 0;
    for (const QString &price : prices) {
        const std::optional<qint64> value = cents(price);
        if (!value) {
            qCWarning(lcGifts) << "price is not a number, counted as 0:" << price;
            continue;
        }
        total += *value;
    }
    const qint64 magnitude = total < 0 ? -total : total;
    QString text = QString::number(magnitude / 100);
    if (const qint64 rest = magnitude % 100; rest != 0) {
        text += QLatin1Char('.') + QString::number(rest).rightJustified(2, QLatin1Char('0'));
        if (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    if (total < 0)
        text.prepend(QLatin1Char('-'));
    return text + QStringLiteral(" €");
}

QString budgetText(const QString &budgetMin, const QString &budgetMax)
{
    return budgetMin + QStringLiteral(" € - ") + budgetMax + QStringLiteral("€ ");
}

} // namespace GiftRules
