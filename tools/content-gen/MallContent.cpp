/*
 * Reads the mall's JSON description into the public members of MallContent and builds the server
 * paths of its pictures. load fills the object section by section, categories before outlets and
 * text styles before pages, because the later sections rely on the earlier ones; it then rejects
 * outlets that would clash with one another. An absent key falls back to a default instead of
 * stopping the load. The path methods join mediaPath to folder and file names as plain text, and
 * encodeUri is a separate step that turns such text into an address.
 */
#include "MallContent.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

// The JSON type picks the form. Past the end of an array, at gives an undefined value whose
// toString is empty, so a one-element array leaves eng empty. A number, a null or an absent key
// reaches the last return and yields two empty strings.
Bilingual Bilingual::fromJson(const QJsonValue &value)
{
    // Either {"ita": ..., "eng": ...} or [ita, eng]; a plain string is the same in both.
    if (value.isArray()) {
        const QJsonArray a = value.toArray();
        return {a.at(0).toString(), a.at(1).toString()};
    }
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        return {o.value(QLatin1String("ita")).toString(), o.value(QLatin1String("eng")).toString()};
    }
    return {value.toString(), value.toString()};
}

namespace {

// A category may leave out its style words: the second argument of toString is used when the key
// is absent or not a string. An explicit empty string is a string, so it is kept.
Category categoryFrom(const QJsonObject &o)
{
    Category c;
    c.id = o.value(QLatin1String("id")).toInt();
    c.name = Bilingual::fromJson(o.value(QLatin1String("name")));
    c.style.hue = o.value(QLatin1String("hue")).toInt();
    c.style.shape = o.value(QLatin1String("shape")).toString(QStringLiteral("circle"));
    c.style.font = o.value(QLatin1String("font")).toString(QStringLiteral("sans"));
    c.style.glyph = o.value(QLatin1String("glyph")).toString(QStringLiteral("star"));
    c.style.goods = o.value(QLatin1String("goods")).toString(QStringLiteral("boxes"));
    return c;
}

// A folder name made from a store name: lower-case letters and digits joined by hyphens.
QString slug(const QString &name)
{
    // The ampersand arrives as an HTML entity, so it is replaced before the scan; otherwise its
    // digits would end up in the folder name as 038.
    QString n = name;
    n.replace(QLatin1String("&#038;"), QLatin1String(" e "));
    QString out;
    // Form D splits an accented letter into a plain letter and a combining mark; the letter is
    // kept and the mark dropped without a hyphen. Other characters give one hyphen, not at the
    // start and not twice running: "Caffè &#038; Tè" becomes "caffe-e-te".
    for (const QChar ch : n.normalized(QString::NormalizationForm_D)) {
        if (ch.isLetterOrNumber() && ch.unicode() < 128)
            out += ch.toLower();
        else if (ch.isMark())
            continue;
        else if (!out.isEmpty() && !out.endsWith(QLatin1Char('-')))
            out += QLatin1Char('-');
    }
    // A name that ends in punctuation, such as "Sport!", leaves a hyphen at the end, which is cut
    // here.
    while (out.endsWith(QLatin1Char('-')))
        out.chop(1);
    return out;
}

// Shared by shops and restaurants, which differ in the category given to a record without a cat
// list. Nothing is validated here; load checks the finished lists.
QList<Outlet> outletsFrom(const QJsonArray &array, int defaultCategory)
{
    QList<Outlet> list;
    for (const QJsonValue &v : array) {
        const QJsonObject o = v.toObject();
        Outlet s;
        s.id = o.value(QLatin1String("id")).toInt();
        s.name = o.value(QLatin1String("name")).toString();
        for (const QJsonValue &c : o.value(QLatin1String("cat")).toArray())
            s.categories << c.toInt();
        if (s.categories.isEmpty())
            s.categories << defaultCategory;
        s.code = o.value(QLatin1String("code")).toString();
        // The slug stands in when no folder is given. An explicit folder is taken literally,
        // spaces and capitals included, because it has to match the one on the server.
        s.folder = o.value(QLatin1String("folder")).toString(slug(s.name));
        s.website = o.value(QLatin1String("web")).toString();
        s.phone = o.value(QLatin1String("phone")).toString();
        s.shortDesc = Bilingual::fromJson(o.value(QLatin1String("short")));
        s.description = Bilingual::fromJson(o.value(QLatin1String("desc")));
        s.pictures = o.value(QLatin1String("pictures")).toInt(1);
        s.glyph = o.value(QLatin1String("glyph")).toString();
        list << s;
    }
    return list;
}

} // namespace

// Needs a freshly made object and a non-null error: the lists are appended to without being
// cleared, and error is written without a check. After a false return the members may hold
// whatever was read before the failure.
bool MallContent::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // fromJson returns a null document on a syntax error, and parseError then holds the reason and
    // the byte offset.
    if (doc.isNull()) {
        *error = QStringLiteral("%1: %2 at offset %3").arg(path, parseError.errorString()).arg(parseError.offset);
        return false;
    }
    const QJsonObject root = doc.object();
    origin = root.value(QLatin1String("origin")).toString();
    mediaPath = root.value(QLatin1String("media")).toString();
    giftPicturesPath = root.value(QLatin1String("giftPictures")).toString();
    videoUrl = root.value(QLatin1String("video")).toString();

    for (const QJsonValue &v : root.value(QLatin1String("shopCategories")).toArray())
        shopCategories << categoryFrom(v.toObject());
    // Has to be read before the restaurants, whose records take its id when they list no category.
    restaurantCategory = categoryFrom(root.value(QLatin1String("restaurantCategory")).toObject());
    shops = outletsFrom(root.value(QLatin1String("shops")).toArray(), 0);
    restaurants = outletsFrom(root.value(QLatin1String("restaurants")).toArray(), restaurantCategory.id);

    for (const QJsonValue &v : root.value(QLatin1String("news")).toArray()) {
        const QJsonObject o = v.toObject();
        NewsItem n;
        n.id = o.value(QLatin1String("id")).toInt();
        n.date = o.value(QLatin1String("date")).toString();
        n.slideshow = o.value(QLatin1String("slideshow")).toString();
        n.title = Bilingual::fromJson(o.value(QLatin1String("title")));
        n.content = Bilingual::fromJson(o.value(QLatin1String("content")));
        n.picture = o.value(QLatin1String("picture")).toString();
        n.scene = o.value(QLatin1String("scene")).toString();
        n.caption = o.value(QLatin1String("caption")).toString();
        n.portrait = o.value(QLatin1String("portrait")).toBool();
        const QJsonArray in = o.value(QLatin1String("in")).toArray();
        n.packaged = in.contains(QLatin1String("packaged"));
        n.server = in.contains(QLatin1String("server"));
        news << n;
    }
    for (const QJsonValue &v : root.value(QLatin1String("gallery")).toArray()) {
        const QJsonObject o = v.toObject();
        Photo p;
        p.id = o.value(QLatin1String("id")).toInt();
        p.file = o.value(QLatin1String("file")).toString();
        p.scene = o.value(QLatin1String("scene")).toString();
        p.variant = o.value(QLatin1String("variant")).toString();
        p.packaged = o.value(QLatin1String("packaged")).toBool();
        p.writeIndex = o.value(QLatin1String("index")).toBool(true);
        p.shape = o.value(QLatin1String("shape")).toString();
        photos << p;
    }

    // The styles are read before the pages so that each text block can be checked against them
    // below.
    const QJsonObject styles = root.value(QLatin1String("textStyles")).toObject();
    for (auto it = styles.begin(); it != styles.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        textStyles.insert(it.key(), {o.value(QLatin1String("color")).toString(), o.value(QLatin1String("size")).toInt()});
    }
    const QJsonArray pageList = root.value(QLatin1String("pages")).toArray();
    for (const QJsonValue &v : pageList) {
        const QJsonObject o = v.toObject();
        const QString fileName = o.value(QLatin1String("file")).toString();
        // pageFiles keeps the order of the JSON, which the pages hash can't; the hash is keyed by
        // the same file name and holds the text blocks.
        pageFiles.append({fileName, o.value(QLatin1String("encoding")).toString(QStringLiteral("UTF-8"))});
        QList<TextBlock> blocks;
        for (const QJsonValue &b : o.value(QLatin1String("texts")).toArray()) {
            const QJsonObject bo = b.toObject();
            const QString style = bo.value(QLatin1String("style")).toString();
            if (!textStyles.contains(style)) {
                *error = QStringLiteral("%1: unknown text style %2").arg(fileName, style);
                return false;
            }
            // The block object itself is passed, since ita and eng sit beside style in it.
            blocks << TextBlock{style, Bilingual::fromJson(bo)};
        }
        pages.insert(fileName, blocks);
    }

    for (const QJsonValue &v : root.value(QLatin1String("parking")).toArray()) {
        const QJsonObject o = v.toObject();
        ParkingZone z;
        z.name = o.value(QLatin1String("name")).toString();
        z.color = o.value(QLatin1String("color")).toString();
        // Each bay: [number, block, level, letters].
        for (const QJsonValue &b : o.value(QLatin1String("bays")).toArray()) {
            const QJsonArray a = b.toArray();
            // The four parts must be JSON strings, as toString turns a number into an empty
            // string. The letters may be left out: at(3) of a three-element array reads as empty.
            z.bays << Bay{a.at(0).toString(), a.at(1).toString(), a.at(2).toString(), a.at(3).toString()};
        }
        parking << z;
    }
    for (const QJsonValue &v : root.value(QLatin1String("giftLists")).toArray()) {
        const QJsonObject o = v.toObject();
        GiftList l;
        l.id = o.value(QLatin1String("id")).toInt();
        l.name = o.value(QLatin1String("name")).toString();
        for (const QJsonValue &g : o.value(QLatin1String("items")).toArray()) {
            const QJsonObject go = g.toObject();
            Gift gift;
            gift.id = go.value(QLatin1String("id")).toInt();
            gift.person = go.value(QLatin1String("person")).toString();
            gift.budgetMin = go.value(QLatin1String("min")).toInt();
            gift.budgetMax = go.value(QLatin1String("max")).toInt();
            gift.productId = go.value(QLatin1String("product")).toInt();
            gift.picture = go.value(QLatin1String("picture")).toString();
            gift.glyph = go.value(QLatin1String("glyph")).toString();
            gift.hue = go.value(QLatin1String("hue")).toInt();
            gift.price = go.value(QLatin1String("price")).toString();
            l.gifts << gift;
        }
        giftLists << l;
    }

    // Checks that keep the documents usable: ids unique per directory, folders distinct, codes given.
    for (const QList<Outlet> *list : {&shops, &restaurants}) {
        // The sets are made anew for each list, so a shop and a restaurant may share an id or a
        // folder; their pictures lie under different kind folders.
        QSet<int> ids;
        QSet<QString> folders;
        for (const Outlet &o : *list) {
            if (ids.contains(o.id) || folders.contains(o.folder) || o.code.isEmpty() || o.name.isEmpty()) {
                *error = QStringLiteral("outlet %1 (%2): repeated id or folder, or no code or name").arg(o.id).arg(o.name);
                return false;
            }
            if (o.folder.contains(QLatin1Char('#')) || o.folder.contains(QLatin1Char('&'))
                || o.folder.contains(QLatin1Char('/')) || o.folder.contains(QLatin1Char('%'))) {
                *error = QStringLiteral("outlet %1: folder %2 holds a character that cuts a URI").arg(o.id).arg(o.folder);
                return false;
            }
            // Recorded after the checks, so that an outlet is compared with those before it and
            // not with itself.
            ids.insert(o.id);
            folders.insert(o.folder);
        }
    }
    return true;
}

// The pointer leads into shopCategories and holds as long as that list isn't changed. An id that
// isn't listed gives null, and restaurantCategory isn't searched, so callers must test the result.
const Category *MallContent::shopCategory(int id) const
{
    for (const Category &c : shopCategories)
        if (c.id == id)
            return &c;
    return nullptr;
}

QString MallContent::logoPath(const Outlet &outlet, const QString &kind) const
{
    return QStringLiteral("%1/%2/%3/logo.png").arg(mediaPath, kind, outlet.folder);
}

// n = 0 is the shop front and any other n the interior. With mediaPath "/app_mobile/media", kind
// "negozi", folder "bar-uno" and n = 0 the result is
// "/app_mobile/media/negozi/bar-uno/vetrina.jpg". The four-argument arg substitutes in one pass,
// so a percent sign in an earlier value isn't taken for a placeholder.
QString MallContent::picturePath(const Outlet &outlet, const QString &kind, int n) const
{
    return QStringLiteral("%1/%2/%3/%4.jpg")
        .arg(mediaPath, kind, outlet.folder, n == 0 ? QStringLiteral("vetrina") : QStringLiteral("interno"));
}

// The picture name carries its own extension, unlike a photo's base name. For an item without a
// picture the path ends at the news folder, so test picture first.
QString MallContent::newsPath(const NewsItem &item) const
{
    return QStringLiteral("%1/news/%2").arg(mediaPath, item.picture);
}

QString MallContent::photoPath(const Photo &photo) const
{
    return QStringLiteral("%1/gallery/%2.jpg").arg(mediaPath, photo.file);
}

QString MallContent::thumbPath(const Photo &photo) const
{
    return QStringLiteral("%1/gallery/thumbs/%2.jpg").arg(mediaPath, photo.file);
}

// Takes a decoded path: a percent sign isn't in the list of kept characters, so encoding twice
// turns "%20" into "%2520". A space becomes "%20", while slashes and "#" pass unchanged, which is
// why load refuses the latter in folder names.
QString MallContent::encodeUri(const QString &uri)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(uri, QByteArrayLiteral(";,/?:@&=+$!*'()#")));
}

QSize Photo::fullSize() const
{
    if (shape == QLatin1String("portrait"))
        return {520, 800};
    if (shape == QLatin1String("square"))
        return {640, 640};
    return {800, 520};
}

// QSize rounds each side after the multiplication: 800 by 520 gives 240 by 156, and 640 by 640
// gives 192 by 192.
QSize Photo::thumbSize() const
{
    return fullSize() * 0.3;
}
