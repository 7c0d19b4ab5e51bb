/*
 * Turns texture names into SVG paths, URLs and sizes, and lists a spinner's frames. A name goes
 * through fileName() and filePath() to a path under the shared root, and urlOfPath() makes a URL
 * of it. Sizes and frame lists are read from the art once and then served from caches, which stay
 * valid until setRoot() changes the root. Existence is looked up again at each call.
 */
#include "theme/Textures.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

Q_LOGGING_CATEGORY(lcTextures, "vendolo.textures", QtInfoMsg)

namespace {

QString s_root = Textures::DEFAULT_ROOT;
QHash<QString, QSizeF> s_sizes;
// An empty list is kept as well, so a look without frames is listed just once per root.
QHash<QString, QStringList> s_spinnerFrames; // by look, under s_root

// "745", "745.5", "745px", "745pt": the number at the start; 0 for anything else.
qreal leadingNumber(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && (text.at(end).isDigit() || text.at(end) == QLatin1Char('.')))
        ++end;
    bool ok = false;
    const qreal value = text.left(end).toDouble(&ok);
    return ok ? value : 0;
}

} // namespace

void Textures::setRoot(const QString &root)
{
    s_root = root;
    // The caches are keyed by texture or look without the root, so entries left here would answer
    // for the old folder.
    s_sizes.clear();
    s_spinnerFrames.clear();
}

QString Textures::root()
{
    return s_root;
}

// A space or a slash becomes "_", so the result is one path component: "a b" gives "a_b.svg".
// Different names can share a file, as "a b" and "a_b" do.
QString Textures::fileName(const QString &texture)
{
    QString name = texture;
    for (QChar &c : name) {
        const bool kept = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('_')
            || c == QLatin1Char('-');
        if (!kept)
            c = QLatin1Char('_');
    }
    return name + QStringLiteral(".svg");
}

QString Textures::filePath(const QString &texture)
{
    return s_root + QStringLiteral("/icons/") + fileName(texture);
}

bool Textures::exists(const QString &texture)
{
    return !texture.isEmpty() && QFile::exists(filePath(texture));
}

// A resource path starts with ":", so ":/qt/x.svg" becomes "qrc:/qt/x.svg". Other paths become
// file URLs.
QString Textures::urlOfPath(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return QStringLiteral("qrc") + path;
    return QUrl::fromLocalFile(path).toString();
}

QUrl Textures::url(const QString &texture)
{
    if (texture.isEmpty())
        return {};
    if (!exists(texture)) {
        qCDebug(lcTextures) << "no picture for texture" << texture;
        return {};
    }
    return QUrl(urlOfPath(filePath(texture)));
}

QSizeF Textures::size(const QString &texture)
{
    if (texture.isEmpty())
        return {};
    const auto cached = s_sizes.constFind(texture);
    if (cached != s_sizes.constEnd())
        return *cached;
    const QSizeF s = svgSize(filePath(texture));
    // A failed read is stored too, as an invalid size, so a file added later is not seen until
    // setRoot() is called.
    s_sizes.insert(texture, s);
    return s;
}

QSizeF Textures::svgSize(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    // Just the root element matters: an "svg" root returns from the first pass and another root
    // ends the loop.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("svg"))
            break;
        const QSizeF s(leadingNumber(xml.attributes().value(QLatin1String("width"))),
                       leadingNumber(xml.attributes().value(QLatin1String("height"))));
        // One missing side makes the whole size invalid. QSizeF() is used because a size of 0 by 0
        // would still count as valid.
        return s.width() > 0 && s.height() > 0 ? s : QSizeF();
    }
    qCDebug(lcTextures) << "not an SVG with a size:" << filePath;
    return {};
}

QStringList Textures::spinnerFrames(const QString &look)
{
    if (look != STANDARD_LOOK && look != DARK_LOOK)
        return {};
    // Listed once per look: every spinner shown asks.
    if (const auto known = s_spinnerFrames.constFind(look); known != s_spinnerFrames.cend())
        return *known;
    const QDir dir(s_root + QStringLiteral("/spinner/") + look);
    // fileName() replaces the spaces in the prefix as it does in icon names, giving
    // "cycle1_stage_istanza_100.svg" before the ending is cut off.
    QString prefix = fileName(SPINNER_FRAME_PREFIX);
    prefix.chop(4); // ".svg"
    // The names compared as they are: a name filter would be made into a pattern for each listing.
    QStringList files;
    for (const QString &f : dir.entryList(QDir::Files))
        if (f.startsWith(prefix) && f.endsWith(QLatin1String(".svg")))
            files << f;
    // Plain code-unit order of the names, as the frames were numbered, not a "natural" order.
    std::sort(files.begin(), files.end());
    QStringList frames;
    for (const QString &f : std::as_const(files))
        frames << urlOfPath(dir.filePath(f));
    s_spinnerFrames.insert(look, frames);
    return frames;
}

// Names without the ".svg" ending, as url() and size() take them.
QStringList Textures::themeTextures()
{
    return {QStringLiteral("back_button"),     QStringLiteral("menu_button"),       QStringLiteral("flag-ita"),
            QStringLiteral("flag-eng"),        QStringLiteral("cambia"),            QStringLiteral("change"),
            QStringLiteral("logo"),            QStringLiteral("header-background"), QStringLiteral("stores_small"),
            QStringLiteral("facebook-bg"),     QStringLiteral("facebook-like"),     QStringLiteral("picture"),
            QStringLiteral("geomap"),          QStringLiteral("delete-picture"),    QStringLiteral("gift-home-button"),
            QStringLiteral("gift-list-bg"),    QStringLiteral("view-button"),       QStringLiteral("delete-button"),
            QStringLiteral("view-button-large"), QStringLiteral("edit-button-large"),
            QStringLiteral("delete-button-large"), QStringLiteral("gift_bg"),       QStringLiteral("checkmark")};
}
