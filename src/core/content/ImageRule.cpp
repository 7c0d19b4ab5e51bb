#include "content/ImageRule.h"

#include "foundation/Paths.h"
#include "content/PictureAccess.h"
#include "session/SessionManager.h"
#include "foundation/Settings.h"
#include "storage/FileManager.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool isWebAddress(const QString &address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

// The file at that relative path under base, when it exists and really lies inside base
// (a link inside the folder pointing out of it does not count).
QUrl fileInside(const QString &base, const QString &relative)
{
    const QString baseCanonical = QFileInfo(base).canonicalFilePath();
    if (baseCanonical.isEmpty())
        return {};
    const QFileInfo info(QDir(base).filePath(relative));
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !info.isFile() || !canonical.startsWith(baseCanonical + QLatin1Char('/')))
        return {};
    return QUrl::fromLocalFile(canonical);
}

} // namespace

QString ImageRule::encodeUri(const QString &address)
{
    // Letters and digits are never encoded; these are the reserved characters and unreserved marks.
    static const QByteArray kept = ";,/?:@&=+$#-_.!~*'()";
    const QByteArray utf8 = address.toUtf8();
    QString out;
    out.reserve(utf8.size());
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || (c < 0x80 && kept.contains(ch)))
            out += QLatin1Char(ch);
        else
            out += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString ImageRule::localPath(const QString &address)
{
    const QString origin = Settings::origin();
    if (origin.isEmpty() || address.size() <= origin.size() + 1
        || !address.startsWith(origin, Qt::CaseInsensitive) || address.at(origin.size()) != QLatin1Char('/'))
        return {};
    QString path = address.mid(origin.size());
    // A file has no query or fragment.
    const qsizetype cut = path.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0)
        path.truncate(cut);
    // Decoded once, as the loader decodes it; the result is taken literally.
    const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
    if (decoded.contains(QLatin1Char('\\')) || decoded.contains(QChar(0)))
        return {};
    const QStringList segments = decoded.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return {};
    for (const QString &segment : segments)
        if (segment == QLatin1String("..") || segment == QLatin1String("."))
            return {};
    return Paths::LOCAL + QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

QString ImageRule::literalLocalPath(const QString &address)
{
    // Only an address whose decoded form is safe has a literal form worth looking up.
    if (localPath(address).isEmpty())
        return {};
    QString path = address.mid(Settings::origin().size());
    const qsizetype cut = path.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0)
        path.truncate(cut);
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return Paths::LOCAL + QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

QUrl ImageRule::source(const QString &address, Kind kind, bool online)
{
    const QString trimmedAddress = address.trimmed();
    if (trimmedAddress.isEmpty())
        return {};
    if (online) {
        // Only web addresses are loaded as given: a document must not point the app at a local file.
        if (!isWebAddress(trimmedAddress))
            return {};
        const QUrl url = kind == Kind::Store ? QUrl(encodeUri(trimmedAddress), QUrl::StrictMode) : QUrl(trimmedAddress);
        return url.isValid() ? url : QUrl();
    }
    // A picture seen online is kept in the pictures' disk cache and shows from there.
    if (const QUrl seen = source(trimmedAddress, kind, true); !seen.isEmpty() && PictureAccess::isCached(seen))
        return seen;
    // Store pictures: encoded first, cut second. The packaged copy may sit under the decoded name
    // (what a file loader makes of the encoded path) or under the encoded name as written; both are
    // the same picture, so both are looked for.
    const QString cut = kind == Kind::Store ? encodeUri(trimmedAddress) : trimmedAddress;
    const QString relative = localPath(cut);
    if (relative.isEmpty())
        return {};
    QStringList candidates{relative};
    if (kind == Kind::Store) {
        const QString literal = literalLocalPath(cut);
        if (!literal.isEmpty() && literal != relative)
            candidates.append(literal);
    }
    for (const QString &candidate : std::as_const(candidates)) {
        if (kind == Kind::News) {
            const QUrl stored = fileInside(FileManager::instance()->folder(), candidate);
            if (!stored.isEmpty())
                return stored;
        }
        const QUrl packaged = fileInside(Settings::packagedDir(), candidate);
        if (!packaged.isEmpty())
            return packaged;
    }
    return {};
}

QUrl ImageRule::newsSource(const QString &address) const
{
    return source(address, Kind::News, SessionManager::instance()->hasConnection());
}

QUrl ImageRule::storeSource(const QString &address) const
{
    return source(address, Kind::Store, SessionManager::instance()->hasConnection());
}

QUrl ImageRule::gallerySource(const QString &address) const
{
    return source(address, Kind::Gallery, SessionManager::instance()->hasConnection());
}

QUrl ImageRule::packagedSource(const QString &path)
{
    const QString trimmed = path.trimmed();
    // A path, never an address with a scheme.
    if (trimmed.contains(QLatin1Char('\\')) || trimmed.contains(QChar(0)) || !QUrl(trimmed).isRelative())
        return {};
    const QStringList segments = trimmed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return {};
    for (const QString &segment : segments)
        if (segment == QLatin1String("..") || segment == QLatin1String("."))
            return {};
    return fileInside(Settings::packagedDir(), segments.join(QLatin1Char('/')));
}
