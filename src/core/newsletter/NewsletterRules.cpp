#include "newsletter/NewsletterRules.h"

#include <QRegularExpression>

#include <cmath>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A date field read as a number. A text that does not read as one is neither below nor above any
// bound, so it fails no bound test.
bool outside(const QString &text, double low, double high)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(value))
        return false;
    return value < low || value > high;
}

} // namespace

QString NewsletterRules::checkIsNumeric(const QString &text, int maxLength)
{
    // Only the last character is looked at: it is the one just typed at the end of the field. A
    // character outside the first plane is two code units, and both go.
    QString result = text;
    if (!result.isEmpty() && !isDigit(result.back())) {
        const bool pair = result.size() >= 2 && result.back().isLowSurrogate()
                          && result.at(result.size() - 2).isHighSurrogate();
        result.chop(pair ? 2 : 1);
    }
    if (result.size() > maxLength)
        result.chop(1);
    return result;
}

bool NewsletterRules::isValidEmail(const QString &text)
{
    // Anywhere in the text, case-sensitive: local part, "@", domain, ".", two to four letters.
    static const QRegularExpression pattern(QStringLiteral("[a-z0-9._-]+@[a-z0-9.-]+\\.[a-z]{2,4}"));
    return pattern.match(text).hasMatch();
}

int NewsletterRules::firstFailingRule(const Form &form)
{
    if (form.name.isEmpty())
        return 1;
    if (form.day.isEmpty() || form.month.isEmpty() || form.year.isEmpty())
        return 2;
    if (outside(form.day, 1, 31) || outside(form.month, 1, 12) || form.year.size() != 4)
        return 3;
    if (form.city.isEmpty())
        return 4;
    if (form.address.isEmpty())
        return 5;
    if (form.cap.isEmpty())
        return 6;
    if (form.email.isEmpty())
        return 7;
    if (!isValidEmail(form.email))
        return 8;
    return 0;
}

QList<std::pair<QString, QString>> NewsletterRules::formVariables(const Form &form)
{
    return {
        {QStringLiteral("nome"), form.name},
        {QStringLiteral("giorno"), form.day},
        {QStringLiteral("mese"), form.month},
        {QStringLiteral("anno"), form.year},
        {QStringLiteral("sesso"), form.sex},
        {QStringLiteral("indirizzo"), form.address},
        {QStringLiteral("citta"), form.city},
        {QStringLiteral("cap"), form.cap},
        {QStringLiteral("email"), form.email},
    };
}
