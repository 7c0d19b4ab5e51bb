#include "accessibility/SpokenText.h"

#include "content/ContentElement.h"
#include "content/ContentRecord.h"
#include "content/DataManager.h"
#include "content/SearchIndex.h"
#include "foundation/Ascii.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QString reference(const QString &name)
{
    static const QHash<QString, QString> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QStringLiteral(" ")},
    };
    if (name.startsWith(u'#')) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X');
        const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        // A reference to no character (or to one outside Unicode) stays as it was written.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    return named.value(name.toLower());
}

} // namespace

namespace {

// The ASCII white space and word characters of the mark-up's rules.
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}
bool isWordCharacter(QChar c)
{
    return Ascii::isLetterOrDigit(c) || c == u'_';
}

// Where a line break or a block's end written at `at` ("<br>", "</p>", "</div>", "</li>",
// "</hN>", in any case, with spaces after "<" and anything before the ">") ends, past its ">";
// -1 where none is written there.
qsizetype breakEnd(QStringView text, qsizetype at)
{
    qsizetype i = at + 1;
    while (i < text.size() && isSpace(text.at(i)))
        ++i;
    const QStringView rest = text.sliced(i);
    qsizetype name = 0;
    for (const char *word : {"br", "/p", "/div", "/li"}) {
        const QLatin1StringView w(word);
        if (rest.startsWith(w, Qt::CaseInsensitive)) {
            name = w.size();
            break;
        }
    }
    if (name == 0 && rest.startsWith(u"/h", Qt::CaseInsensitive) && rest.size() > 2 && Ascii::isDigit(rest.at(2)))
        name = 3;
    // The name ends there: no letter, digit or "_" follows it.
    if (name == 0 || (rest.size() > name && isWordCharacter(rest.at(name))))
        return -1;
    const qsizetype close = text.indexOf(u'>', i + name);
    return close < 0 ? -1 : close + 1;
}

// The name of a character reference written at `at` ("&amp;", "&#38;", "&#x26;": "amp", "#38",
// "#x26"), and where it ends past its ";"; an empty name where none is written there.
QStringView referenceAt(QStringView text, qsizetype at, qsizetype *end)
{
    qsizetype i = at + 1;
    const auto run = [&text, &i](auto accepts) {
        const qsizetype from = i;
        while (i < text.size() && accepts(text.at(i)))
            ++i;
        return i > from;
    };
    bool named = false;
    if (i < text.size() && text.at(i) == u'#') {
        ++i;
        if (i < text.size() && (text.at(i) == u'x' || text.at(i) == u'X')) {
            ++i;
            named = run(Ascii::isHexDigit);
        } else {
            named = run(Ascii::isDigit);
        }
    } else {
        named = run(Ascii::isLetter);
    }
    if (!named || i >= text.size() || text.at(i) != u';')
        return {};
    *end = i + 1;
    return text.sliced(at + 1, i - at - 1);
}

} // namespace

QString SpokenText::plain(const QString &html)
{
    // Breaks and blocks' ends become spaces, then every other tag goes ("<" and a letter, "/" or
    // "!", up to its ">" or the end), then references become their characters; "<" and "&" that
    // begin none of these stay as written.
    QString spaced;
    spaced.reserve(html.size());
    for (qsizetype i = 0; i < html.size();) {
        const qsizetype end = html.at(i) == u'<' ? breakEnd(html, i) : -1;
        if (end < 0) {
            spaced += html.at(i++);
        } else {
            spaced += u' ';
            i = end;
        }
    }
    QString text;
    text.reserve(spaced.size());
    for (qsizetype i = 0; i < spaced.size();) {
        const QChar c = spaced.at(i);
        const QChar next = i + 1 < spaced.size() ? spaced.at(i + 1) : QChar();
        if (c == u'<' && (next == u'/' || next == u'!' || Ascii::isLetter(next))) {
            const qsizetype close = spaced.indexOf(u'>', i + 1);
            i = close < 0 ? spaced.size() : close + 1;
        } else {
            text += c;
            ++i;
        }
    }
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = 0;
        const QStringView name = text.at(i) == u'&' ? referenceAt(text, i, &end) : QStringView();
        const QString resolved = name.isEmpty() ? QString() : reference(name.toString());
        if (name.isEmpty()) {
            out += text.at(i++);
        } else {
            out += resolved.isEmpty() ? QStringView(text).sliced(i, end - i) : QStringView(resolved);
            i = end;
        }
    }
    return out.simplified();
}

QString SpokenText::placeName(const QString &name, const QString &code)
{
    QString spoken = plain(name);
    // The directory is looked into only when some screen has loaded it: naming never loads it.
    if (spoken.isEmpty() && DataManager::hasInstance() && !DataManager::instance()->all().isEmpty()) {
        const QDomElement found = SearchIndex::find(DataManager::instance()->all(), code);
        if (!found.isNull())
            spoken = plain(ContentRecord::field(QVariant::fromValue(ContentElement(found)), QStringLiteral("name")));
    }
    if (!spoken.isEmpty())
        return spoken;
    return QCoreApplication::translate("SpokenText", "unit %1").arg(code);
}
