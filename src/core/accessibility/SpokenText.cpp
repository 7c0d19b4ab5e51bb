#include "accessibility/SpokenText.h"

#include "content/ContentElement.h"
#include "content/ContentRecord.h"
#include "content/DataManager.h"
#include "content/SearchIndex.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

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

QString SpokenText::plain(const QString &html)
{
    static const QRegularExpression breaks(QStringLiteral("<\\s*(br|/p|/div|/li|/h\\d)\\b[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[/!a-zA-Z][^>]*(>|$)"));
    static const QRegularExpression references(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"));

    QString text = html;
    text.replace(breaks, QStringLiteral(" "));
    text.remove(tags);
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    for (auto it = references.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString resolved = reference(m.captured(1));
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += resolved.isEmpty() ? m.captured() : resolved;
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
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
