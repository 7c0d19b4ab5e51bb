#include "content/ImageRule.h"

#include "foundation/Paths.h"
#include "content/PictureAccess.h"
#include "content/PictureScale.h"
#include "session/SessionManager.h"
#include "foundation/Settings.h"
#include "storage/FileManager.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcPictures, "vendolo.pictures", QtWarningMsg)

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

// The path of a file relative to base, when the file really lies inside it; else empty.
QString relativeInside(const QString &base, const QString &file)
{
    if (base.isEmpty())
        return {};
    const QString baseCanonical = QFileInfo(base).canonicalFilePath();
    const QFileInfo info(file);
    const QString canonical = info.canonicalFilePath();
    if (baseCanonical.isEmpty() || canonical.isEmpty() || !info.isFile()
        || !canonical.startsWith(baseCanonical + QLatin1Char('/')))
        return {};
    return canonical.mid(baseCanonical.size() + 1);
}

// Where an address's query or fragment begins (its first "?" or "#"), or -1.
qsizetype queryOrFragment(const QString &path)
{
    for (qsizetype i = 0; i < path.size(); ++i)
        if (path.at(i) == u'?' || path.at(i) == u'#')
            return i;
    return -1;
}

// The size the copy is drawn at: the whole frame when stretched, the picture fitted into it else.
QSizeF drawnSize(qreal frameWidth, qreal frameHeight, bool fitted, const QSizeF &picture)
{
    const QSizeF frame(frameWidth, frameHeight);
    return fitted ? PictureScale::fitted(frame, picture) : frame;
}

// A local picture's sharp copy: the copies beside it in its folder (and, for a packaged picture,
// in the picture-variants folder) at the scales there are, chosen by PictureScale.
QUrl sharpLocalCopy(const QUrl &source, qreal frameWidth, qreal frameHeight, bool fitted, const QSizeF &known)
{
    const QString file = source.toLocalFile();
    QStringList bases;
    QString relative;
    if (relative = relativeInside(Settings::packagedDir(), file); !relative.isEmpty())
        bases = {Settings::packagedDir(), Settings::pictureVariantsDir()};
    else if (relative = relativeInside(FileManager::instance()->folder(), file); !relative.isEmpty())
        bases = {FileManager::instance()->folder()};
    else
        return source; // not a picture this rule chose: shown as it is, no copy looked for
    QSizeF picture = QImageReader(file).size();
    if (picture.isEmpty())
        picture = known;
    const QSizeF drawn = drawnSize(frameWidth, frameHeight, fitted, picture);
    if (PictureScale::scaleFor(drawn, picture) == 1) {
        qCDebug(lcPictures).noquote() << relative << "drawn at" << drawn << "of" << picture << "enlarged"
                                      << PictureScale::enlargement(drawn, picture, 1);
        return source;
    }
    QList<int> available{1};
    QHash<int, QUrl> copies;
    for (int scale = 2; scale <= PictureScale::LARGEST; ++scale) {
        const QString copyPath = PictureScale::pathAt(relative, scale);
        for (const QString &base : std::as_const(bases)) {
            if (const QUrl copy = base.isEmpty() ? QUrl() : fileInside(base, copyPath); !copy.isEmpty()) {
                available << scale;
                copies.insert(scale, copy);
                break;
            }
        }
    }
    const int scale = PictureScale::scaleFor(drawn, picture, available);
    qCDebug(lcPictures).noquote() << relative << "drawn at" << drawn << "of" << picture << "takes its" << scale
                                  << "x copy, enlarged" << PictureScale::enlargement(drawn, picture, scale);
    return copies.value(scale, source);
}

// The file Qt's image element loads for a local picture, and the pixel ratio it takes that file at
// (it multiplies the source size it is given by that ratio before decoding): a name with "@Nx"
// before its suffix is taken at N; else, on a screen of a pixel ratio above 1, the largest "@Nx"
// copy beside the file (N up to that ratio, rounded up) is loaded in its place, at N.
struct LoadedFile
{
    QString path;
    int ratio = 1;
};

LoadedFile loadedFile(const QString &path, qreal screenRatio)
{
    if (const int named = PictureScale::ratioInName(path); named > 1)
        return {path, named};
    if (screenRatio > 1 && qEnvironmentVariableIsEmpty("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING")) {
        for (int n = std::min(static_cast<int>(std::ceil(screenRatio)), 9); n > 1; --n) {
            const QString copy = PictureScale::pathAt(path, n);
            if (!copy.isEmpty() && QFileInfo::exists(copy))
                return {copy, n};
        }
    }
    return {path, 1};
}

} // namespace

bool ImageRule::asksForCopies(const QUrl &url) const
{
    return !PictureAccess::lacksCopies(url);
}

void ImageRule::copyMissing(const QUrl &copy)
{
    PictureAccess::noteCopiesMissing(copy);
}

QUrl ImageRule::sharpSource(const QUrl &source, qreal frameWidth, qreal frameHeight, bool fitted, qreal pictureWidth,
                            qreal pictureHeight) const
{
    if (source.isEmpty() || !source.isValid())
        return {};
    const QSizeF known(pictureWidth, pictureHeight);
    if (source.isLocalFile())
        return sharpLocalCopy(source, frameWidth, frameHeight, fitted, known);
    // A web picture: only from a host pictures may come from, and one not known to lack copies.
    if (!PictureAccess::isAllowed(source) || !asksForCopies(source))
        return source;
    QSizeF picture = PictureAccess::cachedSize(source);
    if (picture.isEmpty())
        picture = known;
    const QSizeF drawn = drawnSize(frameWidth, frameHeight, fitted, picture);
    const int needed = PictureScale::scaleFor(drawn, picture);
    qCDebug(lcPictures).noquote() << source.toString() << "drawn at" << drawn << "of" << picture << "asks for its"
                                  << needed << "x copy, enlarged" << PictureScale::enlargement(drawn, picture, needed);
    if (needed == 1)
        return source;
    if (SessionManager::instance()->hasConnection())
        return PictureScale::urlAt(source, needed);
    // Offline: the copies seen online.
    QList<int> available{1};
    for (int scale = 2; scale <= PictureScale::LARGEST; ++scale)
        if (PictureAccess::isCached(PictureScale::urlAt(source, scale)))
            available << scale;
    const int scale = PictureScale::scaleFor(drawn, picture, available);
    return scale == 1 ? source : PictureScale::urlAt(source, scale);
}

QSizeF ImageRule::decodeSize(const QUrl &shown, qreal frameWidth, qreal frameHeight, bool fitted,
                             qreal pixelRatio) const
{
    const QSizeF frame(frameWidth, frameHeight);
    if (shown.isEmpty() || !shown.isValid() || pixelRatio <= 0)
        return frame;
    const QSizeF framePixels = frame * pixelRatio;
    // A web picture is decoded at the pixels given; it is taken for a JPEG by its name.
    if (!shown.isLocalFile()) {
        const QSizeF pixels = PictureAccess::cachedSize(shown);
        const QString path = shown.path().toLower();
        const bool jpeg = path.endsWith(QLatin1String(".jpg")) || path.endsWith(QLatin1String(".jpeg"));
        return pixels.isEmpty() ? framePixels : PictureScale::decodeSize(framePixels, fitted, pixels, jpeg ? 1 : 0);
    }
    // A file at the ratio Qt takes it at: a 2x copy asked for at 500 pixels is asked for at 250.
    const LoadedFile loaded = loadedFile(shown.toLocalFile(), pixelRatio);
    QImageReader reader(loaded.path);
    const QSizeF pixels = reader.size();
    if (pixels.isEmpty())
        return framePixels / loaded.ratio;
    const int eighthsUnit = reader.format() == "jpeg" ? loaded.ratio : 0;
    return PictureScale::decodeSize(framePixels, fitted, pixels, eighthsUnit) / loaded.ratio;
}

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
    const qsizetype cut = queryOrFragment(path);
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
    const qsizetype cut = queryOrFragment(path);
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
