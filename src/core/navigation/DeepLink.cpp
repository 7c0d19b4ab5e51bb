/*
 * Reads a vendolo: link into a DeepLink, or into a refusal kind that message turns into text for
 * the visitor. parse goes from the general to the particular: length and URL syntax, scheme,
 * unwanted URL parts, then the form that belongs to the target named by the host. Codes are looked
 * up only once the form is right, which keeps UnknownCode apart from Malformed.
 */
#include "navigation/DeepLink.h"

#include "foundation/Ascii.h"
#include "site/LocationCode.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

const QString STORE = QStringLiteral("store");
const QString ROUTE = QStringLiteral("route");
const QString FLOOR = QStringLiteral("floor");
const QString NEWS = QStringLiteral("news");

// Only the kind is set: the codes stay empty and the floor -1, so nothing of a refused link
// reaches the caller.
DeepLink refused(DeepLink::Kind kind)
{
    DeepLink link;
    link.kind = kind;
    return link;
}

// The segments of the path, "/T12" and "/T12/" alike; percent escapes decoded.
QStringList segments(const QUrl &url)
{
    // Decoded before the split, so an escaped slash separates too: "/a%2Fb" gives two segments.
    return url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

// isKnownCode must hold a function, since store and route links call it.
DeepLink DeepLink::parse(const QString &text, const std::function<bool(const QString &)> &isKnownCode)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > MAX_LENGTH)
        return refused(Kind::Malformed);
    // Tolerant: a blank typed into a code ("vendolo://store/T 12") reads as its escape would.
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return refused(Kind::Malformed);
    if (url.scheme().compare(SCHEME, Qt::CaseInsensitive) != 0)
        return refused(Kind::OtherScheme);
    // No form uses these parts, so a link that has one is refused instead of being opened without
    // it.
    if (url.hasFragment() || !url.userInfo().isEmpty() || url.port() != -1)
        return refused(Kind::Malformed);

    const QString target = url.host();
    const QStringList path = segments(url);
    const auto known = [&isKnownCode](const QString &code) { return !code.isEmpty() && isKnownCode(code); };

    DeepLink link;
    if (target == STORE) {
        if (path.size() != 1 || url.hasQuery())
            return refused(Kind::Malformed);
        link.kind = Kind::Store;
        link.code = LocationCode::withoutBlanks(path.first());
        // A segment of blanks alone passes the count above but leaves no code.
        if (link.code.isEmpty())
            return refused(Kind::Malformed);
        return known(link.code) ? link : refused(Kind::UnknownCode);
    }
    if (target == ROUTE) {
        if (!path.isEmpty())
            return refused(Kind::Malformed);
        const QUrlQuery query(url);
        const auto items = query.queryItems(QUrl::FullyDecoded);
        // Lists, so that a repeated key is noticed: "from=P1&from=P2&to=T12" has two starts and is
        // refused. The order of the keys does not matter.
        QStringList from, to;
        for (const auto &[key, value] : items) {
            if (key == QLatin1String("from"))
                from << LocationCode::withoutBlanks(value);
            else if (key == QLatin1String("to"))
                to << LocationCode::withoutBlanks(value);
            else
                return refused(Kind::Malformed);
        }
        if (from.size() != 1 || to.size() != 1 || from.first().isEmpty() || to.first().isEmpty())
            return refused(Kind::Malformed);
        link.kind = Kind::Route;
        link.from = from.first();
        link.code = to.first();
        return known(link.from) && known(link.code) ? link : refused(Kind::UnknownCode);
    }
    if (target == FLOOR) {
        if (path.size() != 1 || url.hasQuery())
            return refused(Kind::Malformed);
        const QString number = path.first().trimmed();
        // Three digits at most cannot overflow toInt. "001" reads as 1, while "7" is well formed
        // but no floor, hence UnknownCode.
        if (number.isEmpty() || number.size() > 3
            || !std::all_of(number.begin(), number.end(), Ascii::isDigit))
            return refused(Kind::Malformed);
        link.kind = Kind::Floor;
        link.floor = number.toInt();
        return link.floor < LocationCode::FLOORS ? link : refused(Kind::UnknownCode);
    }
    if (target == NEWS) {
        if (!path.isEmpty() || url.hasQuery())
            return refused(Kind::Malformed);
        link.kind = Kind::News;
        return link;
    }
    // Any other host ends here, as does "vendolo:store/T12", which has no host without the
    // slashes.
    return refused(Kind::Malformed);
}

QString DeepLink::message(Kind kind)
{
    switch (kind) {
    case Kind::UnknownCode:
        return tr("The mall has no place with the code in this link.");
    case Kind::Malformed:
        return tr("This link cannot be opened.");
    case Kind::OtherScheme:
        return tr("Only vendolo: links open in the app.");
    default:
        return {};
    }
}
