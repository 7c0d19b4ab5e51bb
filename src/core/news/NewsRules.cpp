#include "news/NewsRules.h"

#include "platform/LinkOpener.h"
#include "theme/SizeClass.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

NewsRules *NewsRules::instance()
{
    static NewsRules rules;
    return &rules;
}

qreal NewsRules::titleLeft(int sizeClass)
{
    switch (sizeClass) {
    case SizeClass::Small:
        return 80;
    case SizeClass::Medium:
        return 150;
    default:
        return 200;
    }
}

qreal NewsRules::titleWidth(int sizeClass, qreal rowWidth)
{
    switch (sizeClass) {
    case SizeClass::Small:
        return rowWidth - 150;
    case SizeClass::Medium:
        return rowWidth - 200;
    default:
        return rowWidth - 400;
    }
}

namespace {

// Tags kept as they are written, without their attributes.
const QSet<QString> &plainTags()
{
    static const QSet<QString> tags = {
        QStringLiteral("b"),  QStringLiteral("strong"), QStringLiteral("i"),  QStringLiteral("em"),
        QStringLiteral("u"),  QStringLiteral("p"),      QStringLiteral("br"), QStringLiteral("ul"),
        QStringLiteral("ol"), QStringLiteral("li"),     QStringLiteral("h1"), QStringLiteral("h2"),
        QStringLiteral("h3"), QStringLiteral("h4"),     QStringLiteral("h5"), QStringLiteral("h6"),
    };
    return tags;
}

// Tags whose whole content is dropped with them.
bool dropsContent(const QString &tag)
{
    return tag == QLatin1String("script") || tag == QLatin1String("style");
}

QString hrefOf(const QString &attributes)
{
    static const QRegularExpression href(
        QStringLiteral(R"re(\bhref\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = href.match(attributes);
    if (!m.hasMatch())
        return {};
    for (int i = 1; i <= 3; ++i)
        if (m.capturedStart(i) >= 0)
            return m.captured(i);
    return {};
}

QString unescapeEntities(QString text)
{
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#039;"), QLatin1String("'"));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&#038;"), QLatin1String("&"));
    text.replace(QLatin1String("&#38;"), QLatin1String("&"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Text between tags: a stray '<' or '>' is shown, not read as markup.
void appendText(QString &out, QStringView text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
}

} // namespace

QString NewsRules::contentHtml(const QString &content)
{
    static const QRegularExpression tagPattern(QStringLiteral(R"(<(/?)([A-Za-z][A-Za-z0-9]*)\b([^<>]*)>|<!--.*?-->)"),
                                               QRegularExpression::DotMatchesEverythingOption);
    QString out;
    out.reserve(content.size());
    qsizetype at = 0;
    QString skipping;  // the tag whose content is being dropped
    int openLinks = 0; // links opened and kept
    QList<bool> linkKept; // for each open <a>, whether it was written out
    QRegularExpressionMatchIterator it = tagPattern.globalMatch(content);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (skipping.isEmpty())
            appendText(out, QStringView(content).mid(at, m.capturedStart() - at));
        at = m.capturedEnd();
        if (m.capturedLength(2) == 0) // a comment
            continue;
        const bool closing = !m.captured(1).isEmpty();
        const QString tag = m.captured(2).toLower();
        if (!skipping.isEmpty()) {
            if (closing && tag == skipping)
                skipping.clear();
            continue;
        }
        if (dropsContent(tag)) {
            if (!closing && !m.captured(3).trimmed().endsWith(QLatin1Char('/')))
                skipping = tag;
            continue;
        }
        if (tag == QLatin1String("a")) {
            if (closing) {
                if (!linkKept.isEmpty() && linkKept.takeLast()) {
                    out += QLatin1String("</a>");
                    --openLinks;
                }
                continue;
            }
            const QUrl url(unescapeEntities(hrefOf(m.captured(3))).trimmed(), QUrl::StrictMode);
            const bool kept = LinkOpener::isAllowed(url);
            linkKept.append(kept);
            if (kept) {
                out += QLatin1String("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped()
                    + QLatin1String("\">");
                ++openLinks;
            }
            continue;
        }
        if (!plainTags().contains(tag))
            continue;
        if (tag == QLatin1String("br"))
            out += QLatin1String("<br/>");
        else
            out += QLatin1Char('<') + (closing ? QLatin1String("/") : QLatin1String("")) + tag + QLatin1Char('>');
    }
    if (skipping.isEmpty())
        appendText(out, QStringView(content).mid(at));
    for (; openLinks > 0; --openLinks)
        out += QLatin1String("</a>");
    return out;
}
