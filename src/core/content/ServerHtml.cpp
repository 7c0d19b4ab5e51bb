#include "content/ServerHtml.h"

#include "foundation/Ascii.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringView>

#include <optional>

namespace {

struct Attribute
{
    QString name;
    QString value;
};

// The tags the text renderer draws with, and the attributes each keeps.
QStringList keptAttributes(const QString &tag, bool *known)
{
    static const QStringList plain = {
        QStringLiteral("b"),  QStringLiteral("strong"), QStringLiteral("i"),  QStringLiteral("u"),
        QStringLiteral("s"),  QStringLiteral("del"),    QStringLiteral("br"), QStringLiteral("p"),
        QStringLiteral("h1"), QStringLiteral("h2"),     QStringLiteral("h3"), QStringLiteral("h4"),
        QStringLiteral("h5"), QStringLiteral("h6"),     QStringLiteral("pre"), QStringLiteral("li")};
    *known = true;
    if (plain.contains(tag))
        return {};
    if (tag == QLatin1String("a"))
        return {QStringLiteral("href")};
    if (tag == QLatin1String("font"))
        return {QStringLiteral("color"), QStringLiteral("size")};
    if (tag == QLatin1String("ol") || tag == QLatin1String("ul"))
        return {QStringLiteral("type")};
    *known = false;
    return {};
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

void appendText(QString &out, QStringView text)
{
    for (const QChar c : text) {
        if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else if (c == u'&')
            out += QLatin1String("&amp;");
        else
            out += c;
    }
}

// The character reference at `at` ("&amp;", "&#038;", "&#x20AC;"): its text, with `end` just past
// its ";"; nothing when no reference starts there.
std::optional<QString> readReference(const QString &html, qsizetype at, qsizetype *end)
{
    const qsizetype n = html.size();
    qsizetype j = at + 1;
    if (j < n && html[j] == u'#') {
        ++j;
        const bool hex = j < n && (html[j] == u'x' || html[j] == u'X');
        if (hex)
            ++j;
        const qsizetype digits = j;
        while (j < n && j - digits < 8 && (hex ? Ascii::isHexDigit(html[j]) : Ascii::isDigit(html[j])))
            ++j;
        if (j == digits || j >= n || html[j] != u';')
            return std::nullopt;
        bool ok = false;
        const uint code = html.mid(digits, j - digits).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        *end = j + 1;
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    const qsizetype name = j;
    while (j < n && j - name < 8 && Ascii::isLetter(html[j]))
        ++j;
    if (j >= n || html[j] != u';')
        return std::nullopt;
    static const QHash<QString, QString> named = {
        {QStringLiteral("lt"), QStringLiteral("<")},     {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("amp"), QStringLiteral("&")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},   {QStringLiteral("nbsp"), QString(QChar(0x00A0))},
    };
    const auto found = named.constFind(html.mid(name, j - name));
    if (found == named.constEnd())
        return std::nullopt;
    *end = j + 1;
    return *found;
}

// Text with its character references read.
QString withReferencesRead(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = 0;
        if (text[i] == u'&') {
            if (const std::optional<QString> c = readReference(text, i, &end)) {
                out += *c;
                i = end;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// An attribute's value as it may be written back between double quotes, which the renderer ends
// at either quote and reads without references; nothing when it is not a value of that attribute.
std::optional<QString> cleanValue(const QString &attribute, const QString &raw)
{
    const QString value = withReferencesRead(raw).trimmed();
    if (attribute == QLatin1String("href")) {
        QString href;
        for (const QChar c : value) {
            if (c.unicode() < 0x20 || c == QChar(0x7F))
                continue;
            if (c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'`' || isSpace(c))
                href += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
            else
                href += c;
        }
        // The next reading would take an "&" that now starts a reference ("&amp;" left once
        // references were read, or made whole by a dropped control character) as that reference:
        // it is written as "%26", so the link reads the same every time.
        for (qsizetype i = href.indexOf(u'&'); i >= 0; i = href.indexOf(u'&', i + 1)) {
            qsizetype end = 0;
            if (readReference(href, i, &end))
                href.replace(i, 1, QStringLiteral("%26"));
        }
        return href;
    }
    static const QRegularExpression color(QStringLiteral("^(#[0-9A-Fa-f]{3,8}|[A-Za-z]{1,20})$"));
    static const QRegularExpression size(QStringLiteral("^[+-]?[0-9]{1,2}$"));
    static const QRegularExpression type(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    const QRegularExpression &form = attribute == QLatin1String("color") ? color
                                     : attribute == QLatin1String("size") ? size
                                                                          : type;
    if (!form.match(value).hasMatch())
        return std::nullopt;
    return value;
}

// The tag or comment that `<` at `at` opens: the form it is written back in (empty when it is
// dropped), with `end` just past its ">"; nothing when the "<" opens none (it is then text).
// lastCommentEnd is where the text's last "-->" starts (-1: none), so that a run of comments left
// open is not searched to the end once per "<!--".
std::optional<QString> readTag(const QString &html, qsizetype at, qsizetype lastCommentEnd, qsizetype *end)
{
    const qsizetype n = html.size();
    qsizetype j = at + 1;
    if (QStringView(html).mid(j, 3) == QLatin1String("!--")) {
        const qsizetype close = lastCommentEnd >= j + 3 ? html.indexOf(QLatin1String("-->"), j + 3) : -1;
        if (close < 0)
            return std::nullopt;
        *end = close + 3;
        return QString();
    }
    // As the renderer reads a tag: blanks may follow "<" and "</".
    while (j < n && isSpace(html[j]))
        ++j;
    const bool closing = j < n && html[j] == u'/';
    if (closing) {
        ++j;
        while (j < n && isSpace(html[j]))
            ++j;
    }
    const qsizetype nameStart = j;
    if (j >= n || !Ascii::isLetter(html[j]))
        return std::nullopt;
    while (j < n && Ascii::isLetterOrDigit(html[j]))
        ++j;
    const QString name = html.mid(nameStart, j - nameStart).toLower();
    QList<Attribute> attributes;
    for (;;) {
        while (j < n && isSpace(html[j]))
            ++j;
        if (j >= n)
            return std::nullopt;
        if (html[j] == u'>') {
            ++j;
            break;
        }
        if (html[j] == u'/') {
            ++j;
            continue;
        }
        const qsizetype attributeStart = j;
        while (j < n && !isSpace(html[j]) && html[j] != u'=' && html[j] != u'>' && html[j] != u'/'
               && html[j] != u'<' && html[j] != u'"' && html[j] != u'\'')
            ++j;
        if (j == attributeStart)
            return std::nullopt; // a "<" or a quote where a name belongs: no tag
        Attribute attribute{html.mid(attributeStart, j - attributeStart).toLower(), QString()};
        while (j < n && isSpace(html[j]))
            ++j;
        if (j < n && html[j] == u'=') {
            ++j;
            while (j < n && isSpace(html[j]))
                ++j;
            if (j >= n)
                return std::nullopt;
            if (html[j] == u'"' || html[j] == u'\'') {
                const qsizetype close = html.indexOf(html[j], j + 1);
                if (close < 0)
                    return std::nullopt;
                attribute.value = html.mid(j + 1, close - j - 1);
                j = close + 1;
            } else {
                const qsizetype valueStart = j;
                while (j < n && !isSpace(html[j]) && html[j] != u'>' && html[j] != u'<' && html[j] != u'"'
                       && html[j] != u'\'' && html[j] != u'`')
                    ++j;
                attribute.value = html.mid(valueStart, j - valueStart);
            }
        }
        attributes.append(attribute);
    }
    *end = j;
    bool known = false;
    const QStringList kept = keptAttributes(name, &known);
    if (!known)
        return QString();
    if (closing)
        return QStringLiteral("</%1>").arg(name);
    QString tag = QLatin1Char('<') + name;
    for (const QString &wanted : kept) {
        for (const Attribute &a : attributes) {
            if (a.name != wanted)
                continue;
            if (const std::optional<QString> value = cleanValue(a.name, a.value))
                tag += QStringLiteral(" %1=\"%2\"").arg(a.name, *value);
            break;
        }
    }
    return tag + QLatin1Char('>');
}

} // namespace

QString ServerHtml::styled(const QString &html)
{
    QString out;
    out.reserve(html.size() + html.size() / 8);
    const qsizetype lastCommentEnd = html.lastIndexOf(QLatin1String("-->"));
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html[i];
        qsizetype end = 0;
        if (c == u'<') {
            if (const std::optional<QString> tag = readTag(html, i, lastCommentEnd, &end)) {
                out += *tag;
                i = end;
            } else {
                out += QLatin1String("&lt;");
                ++i;
            }
        } else if (c == u'&') {
            if (const std::optional<QString> text = readReference(html, i, &end)) {
                appendText(out, *text);
                i = end;
            } else {
                out += QLatin1String("&amp;");
                ++i;
            }
        } else if (c == u'>') {
            out += QLatin1String("&gt;");
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}
