#include "directory/ContactLinks.h"

#include "foundation/Ascii.h"
#include "platform/LinkOpener.h"

#include <QRegularExpression>
#include <QUrl>

namespace ContactLinks {

namespace {
// Longer than any number a phone dials (ITU-T E.164 allows 15 digits; extensions add a few).
constexpr int MAX_DIGITS = 20;
constexpr int MAX_WEBSITE = 2048;
} // namespace

QString phoneLink(const QString &phone)
{
    const QString text = phone.trimmed();
    QString digits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (Ascii::isDigit(c))
            digits.append(c);
        else if (c == u'+' && i == 0)
            digits.append(c);
        else if (!QStringLiteral(" -./()").contains(c) && !c.isSpace())
            return {}; // letters, a second "+", anything a number does not hold
    }
    const qsizetype count = digits.size() - (digits.startsWith(u'+') ? 1 : 0);
    if (count == 0 || count > MAX_DIGITS)
        return {};
    return QStringLiteral("tel:") + digits;
}

QString websiteLink(const QString &website)
{
    const QString text = website.trimmed();
    if (text.isEmpty() || text.size() > MAX_WEBSITE
        || text.contains(QRegularExpression(QStringLiteral("\\s"))))
        return {};
    // A scheme is letters before "://" (or before ":" with no dot before it, as in "mailto:x").
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch m = scheme.match(text);
    QString candidate = text;
    if (m.hasMatch() && (text.mid(m.capturedEnd(), 2) == QLatin1String("//") || !m.captured(1).contains(u'.'))) {
        const QString name = m.captured(1).toLower();
        if (name != QLatin1String("http") && name != QLatin1String("https"))
            return {};
    } else {
        candidate = QStringLiteral("http://") + text;
    }
    const QUrl url(candidate, QUrl::StrictMode);
    if (!LinkOpener::isAllowed(url) || !url.host().contains(u'.') || !url.userInfo().isEmpty())
        return {};
    return url.toString(QUrl::FullyEncoded);
}

} // namespace ContactLinks
