/*
 * Turns the mall description into XML text and saves it as files below an assets folder. writeAll
 * drives the work: for each language and each of two root folders it lets the builders return
 * whole documents as strings and passes them to save, which encodes and writes them. The builders
 * are const, read the shared content and touch no file. Small helpers at the top escape text or
 * wrap it in CDATA for them. The encoding named in a document's header has to be the one given to
 * save, or the declaration would not match the bytes.
 */
#include "DocumentWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Each entry is both the key for the translated texts and a folder name, so "ita" leads to
// local/xml/ita/stores.xml. Another entry makes writeAll produce one more set under both roots.
const QStringList LANGUAGES{QStringLiteral("ita"), QStringLiteral("eng")};

QString escaped(const QString &text)
{
    QString out = text.toHtmlEscaped(); // & < > " as entities
    // Element text needs no escaped quotes, so they are put back. A literal "&quot;" in the input
    // survives this, because its ampersand has already become "&amp;" and the pattern no longer
    // matches.
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return out;
}

// Returns the value together with its surrounding quotes, so callers write name=%1 without any.
// Only the quote used as delimiter is escaped; the other kind may stand as it is.
QString attribute(const QString &value, QChar quote)
{
    QString out = value;
    // The ampersand has to go first: done after "<", it would turn the fresh "&lt;" into
    // "&amp;lt;".
    out.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(quote, quote == QLatin1Char('"') ? QLatin1String("&quot;") : QLatin1String("&apos;"));
    return quote + out + quote;
}

// A CDATA section ends at the first "]]>", so that sequence is split over two sections. "a]]>b"
// becomes "<![CDATA[a]]]]><![CDATA[>b]]>", which a parser reads back as "a]]>b".
QString cdata(const QString &text)
{
    QString inner = text;
    inner.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[%1]]>").arg(inner);
}

// A plain value written with a space on each side, the way the directory carries codes, floors,
// phones and web sites; an empty value becomes two spaces.
QString spaced(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("  ") : QLatin1Char(' ') + escaped(value) + QLatin1Char(' ');
}

// Only the first character of the code decides, and its case matters: "P12" gives "2".
QString floorDigit(const QString &code)
{
    // The directory numbers floors from 1: ground, first, second.
    const QChar prefix = code.isEmpty() ? QChar() : code.at(0);
    if (prefix == QLatin1Char('T'))
        return QStringLiteral("1");
    if (prefix == QLatin1Char('P'))
        return QStringLiteral("2");
    if (prefix == QLatin1Char('S'))
        return QStringLiteral("3");
    // An empty code or another prefix gives no digit; spaced then turns that into two spaces, so
    // the floor element is still written.
    return QString();
}

QString header(const QString &encoding)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(encoding);
}

} // namespace

// The content is kept by reference and must outlive the writer; the folder path is copied.
DocumentWriter::DocumentWriter(const MallContent &content, const QString &assetsDir)
    : m_content(content), m_assets(assetsDir)
{
}

// Builds the element of one outlet in one language. The element name also decides where the logo
// goes, while kind only takes part in the logo and picture paths, so the two have to be passed as
// a matching pair.
QString DocumentWriter::record(const Outlet &o, const QString &element, const QString &kind,
                               const QString &language) const
{
    const QString logo = QStringLiteral("        <logo>%1</logo>\n").arg(escaped(m_content.origin + m_content.logoPath(o, kind)));
    QString r = QStringLiteral("      <%1 id=%2>\n").arg(element, attribute(QString::number(o.id), QLatin1Char('\'')));
    // The restaurant directory carries the logo first, the store directory after the description.
    if (element == QLatin1String("restaurant"))
        r += logo;
    r += QStringLiteral("        <name>%1</name>\n").arg(cdata(o.name));
    const QString shortDesc = o.shortDesc.in(language);
    r += QStringLiteral("        <short_desc>%1</short_desc>\n").arg(shortDesc.isEmpty() ? QString() : escaped(shortDesc));
    r += QStringLiteral("        <description>%1</description>\n").arg(cdata(o.description.in(language)));
    if (element != QLatin1String("restaurant"))
        r += logo;
    r += QStringLiteral("        <website>%1</website>\n").arg(spaced(o.website));
    r += QStringLiteral("        <floor>%1</floor>\n").arg(spaced(floorDigit(o.code)));
    r += QStringLiteral("        <phone>%1</phone>\n").arg(spaced(o.phone));
    r += QStringLiteral("        <placeholder>%1</placeholder>\n").arg(spaced(o.code));
    // Pictures are numbered from 0, so 3 pictures ask for paths 0, 1 and 2; with 0 pictures the
    // record has no image element.
    for (int n = 0; n < o.pictures; ++n)
        r += QStringLiteral("        <image>%1</image>\n").arg(escaped(m_content.origin + m_content.picturePath(o, kind, n)));
    r += QStringLiteral("      </%1>\n").arg(element);
    return r;
}

// Groups shops by category, in the order of the category list. A shop in two listed categories is
// written twice with the same id, one in none of them is left out, and a category without shops
// still gets its empty element.
QString DocumentWriter::stores(const QString &language) const
{
    QString doc = header(QStringLiteral("UTF-8")) + QStringLiteral("<data>\n");
    for (const Category &c : m_content.shopCategories) {
        doc += QStringLiteral("  <category id=\"%1\" name=%2>\n").arg(c.id).arg(attribute(c.name.in(language), QLatin1Char('"')));
        for (const Outlet &s : m_content.shops)
            if (s.categories.contains(c.id))
                doc += record(s, QStringLiteral("shop"), QStringLiteral("negozi"), language);
        doc += QStringLiteral("  </category>\n");
    }
    return doc + QStringLiteral("</data>\n");
}

// There is a single category here, and the outlets' own category lists are not consulted: every
// restaurant goes under it.
QString DocumentWriter::restaurants(const QString &language) const
{
    const Category &c = m_content.restaurantCategory;
    QString doc = header(QStringLiteral("UTF-8")) + QStringLiteral("<data>\n");
    doc += QStringLiteral("  <category id='%1' name=%2>\n").arg(c.id).arg(attribute(c.name.in(language), QLatin1Char('\'')));
    for (const Outlet &r : m_content.restaurants)
        doc += record(r, QStringLiteral("restaurant"), QStringLiteral("ristoranti"), language);
    doc += QStringLiteral("  </category>\n");
    return doc + QStringLiteral("</data>\n");
}

QString DocumentWriter::news(const QString &language, Copy copy) const
{
    QString doc = header(QStringLiteral("UTF-8")) + QStringLiteral("<data>\n");
    for (const NewsItem &n : m_content.news) {
        // The two flags are independent, so an item can appear in both copies, in one or in
        // neither.
        if (!(copy == Copy::Packaged ? n.packaged : n.server))
            continue;
        doc += QStringLiteral("  <item id=\"%1\"").arg(n.id);
        // Without a slideshow the attribute is left out altogether, unlike the image below, whose
        // element stays and is merely empty.
        if (!n.slideshow.isEmpty())
            doc += QStringLiteral(" slideshow=%1").arg(attribute(n.slideshow, QLatin1Char('"')));
        doc += QStringLiteral(">\n");
        doc += QStringLiteral("    <date>%1</date>\n").arg(n.date);
        doc += QStringLiteral("    <title>%1</title>\n").arg(cdata(n.title.in(language)));
        doc += QStringLiteral("    <content>%1</content>\n").arg(cdata(n.content.in(language)));
        doc += QStringLiteral("    <image>%1</image>\n")
                   .arg(n.picture.isEmpty() ? QString() : escaped(m_content.origin + m_content.newsPath(n)));
        doc += QStringLiteral("  </item>\n");
    }
    return doc + QStringLiteral("</data>\n");
}

QString DocumentWriter::gallery(Copy copy) const
{
    QString doc = header(QStringLiteral("UTF-8")) + QStringLiteral("<data>\n");
    int index = 0;
    for (const Photo &p : m_content.photos) {
        // The flag limits the packaged copy alone; the server copy takes every photo.
        if (copy == Copy::Packaged && !p.packaged)
            continue;
        doc += QStringLiteral("  <item id='%1'>\n").arg(p.id);
        doc += QStringLiteral("    <thumb>%1</thumb>\n").arg(escaped(m_content.origin + m_content.thumbPath(p)));
        doc += QStringLiteral("    <pic>%1</pic>\n").arg(escaped(m_content.origin + m_content.photoPath(p)));
        if (p.writeIndex)
            doc += QStringLiteral("    <index>%1</index>\n").arg(index);
        doc += QStringLiteral("  </item>\n");
        // Counts the photos written to this copy, including those that show no index. With A and C
        // packaged but B not, C has index 1 in the packaged copy and 2 in the server copy.
        ++index;
    }
    return doc + QStringLiteral("</data>\n");
}

QString DocumentWriter::page(const QString &file, const QString &encoding, const QString &language) const
{
    // Compared in the same way as in save. Both must agree, since save refuses an ISO-8859-1
    // document that still holds characters above 0xFF.
    const bool latin1 = encoding.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0;
    QString doc = header(encoding) + QStringLiteral("<data>\n");
    for (const TextBlock &b : m_content.pages.value(file)) {
        const TextStyle style = m_content.textStyles.value(b.style);
        const QString text = b.text.in(language);
        QString body;
        // References are not expanded inside CDATA, hence escaped text in this branch. Escaping
        // comes before the references are added, so their ampersands stay intact: the euro sign,
        // U+20AC, becomes "&#8364;", while "é", U+00E9, is kept and fits one byte.
        if (latin1) {
            // Plain text, so that a character outside Latin-1 can travel as a character reference.
            for (const QChar ch : escaped(text))
                body += ch.unicode() > 0xFF ? QStringLiteral("&#%1;").arg(ch.unicode()) : QString(ch);
        } else {
            body = cdata(text);
        }
        // All three values go into one arg call, which fills the markers in a single pass; a "%1"
        // inside the text is therefore left alone.
        doc += QStringLiteral("  <text color=%1 size=%2>%3</text>\n")
                   .arg(attribute(style.color, QLatin1Char('"')), attribute(QString::number(style.size), QLatin1Char('\'')), body);
    }
    return doc + QStringLiteral("</data>\n");
}

QString DocumentWriter::park() const
{
    QString doc = header(QStringLiteral("utf-8")) + QStringLiteral("<data>\n");
    for (const ParkingZone &z : m_content.parking) {
        doc += QStringLiteral("  <!-- %1 -->\n").arg(z.name);
        doc += QStringLiteral("  <colore codice=\"%1\">\n").arg(z.color);
        for (const Bay &b : z.bays) {
            doc += QStringLiteral("    <posto id=\"%1\">\n").arg(b.number);
            // A bay without letters gets a self-closing park element; otherwise the element holds
            // one sel child per letter, so "AB" gives two.
            if (b.letters.isEmpty()) {
                doc += QStringLiteral("      <park name=\"%1\" level=\"%2\"/>\n").arg(b.block, b.level);
            } else {
                doc += QStringLiteral("      <park name='%1' level='%2'>\n").arg(b.block, b.level);
                for (const QChar letter : b.letters)
                    doc += QStringLiteral("        <sel>%1</sel>\n").arg(letter);
                doc += QStringLiteral("      </park>\n");
            }
            doc += QStringLiteral("    </posto>\n");
        }
        doc += QStringLiteral("  </colore>\n");
    }
    return doc + QStringLiteral("</data>\n");
}

QString DocumentWriter::giftLists() const
{
    QString doc = header(QStringLiteral("UTF-8")) + QStringLiteral("<data>\n");
    for (const GiftList &l : m_content.giftLists) {
        doc += QStringLiteral("  <list id=\"%1\">\n    <name>%2</name>\n").arg(l.id).arg(cdata(l.name));
        for (const Gift &g : l.gifts) {
            doc += QStringLiteral("    <item id=\"%1\">\n").arg(g.id);
            doc += QStringLiteral("      <name>%1</name>\n").arg(cdata(g.person));
            doc += QStringLiteral("      <budget_min>%1</budget_min>\n      <budget_max>%2</budget_max>\n")
                       .arg(g.budgetMin)
                       .arg(g.budgetMax);
            // The product element opened here is closed together with its item in the price line
            // below.
            doc += QStringLiteral("      <product id=\"%1\">\n").arg(g.productId);
            doc += QStringLiteral("        <picture>%1</picture>\n").arg(cdata(m_content.giftPicturesPath + QLatin1Char('/') + g.picture));
            doc += QStringLiteral("        <price>%1</price>\n      </product>\n    </item>\n").arg(g.price);
        }
        doc += QStringLiteral("  </list>\n");
    }
    return doc + QStringLiteral("</data>\n");
}

QString DocumentWriter::video() const
{
    return header(QStringLiteral("UTF-8"))
        + QStringLiteral("<videos>\n  <video url=%1/>\n</videos>\n").arg(attribute(m_content.videoUrl, QLatin1Char('"')));
}

// The error pointer must not be null, as each failure writes through it; on success it is left
// untouched. The result of mkpath is not looked at: a folder that could not be made shows up when
// the file fails to open.
bool DocumentWriter::save(const QString &relative, const QString &text, const QString &encoding, QString *error) const
{
    const QString path = m_assets + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    if (encoding.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0) {
        // Checked before converting, because toLatin1 would not report a character it cannot
        // represent.
        for (const QChar ch : text) {
            if (ch.unicode() > 0xFF) {
                *error = QStringLiteral("%1: %2 cannot be written in ISO-8859-1").arg(relative, QString(ch));
                return false;
            }
        }
        bytes = text.toLatin1();
    } else {
        bytes = text.toUtf8();
    }
    // QSaveFile writes to a temporary file and replaces the target on commit. If opening or
    // writing fails, commit is never reached and an earlier file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// Stops at the first failure and returns false with the message from save; documents written
// before that remain. With 3 page files a full run saves 2 × 2 × (4 + 3) + 3 = 31 files.
bool DocumentWriter::writeAll(QString *error)
{
    const QString packaged = QStringLiteral("local/xml/");
    const QString server = QStringLiteral("server/app_mobile/xml/");
    const QString utf8 = QStringLiteral("UTF-8");
    for (const QString &language : LANGUAGES) {
        for (const QString &root : {packaged, server}) {
            const Copy copy = root == packaged ? Copy::Packaged : Copy::Server;
            const QString dir = root + language + QLatin1Char('/');
            if (!save(dir + QStringLiteral("stores.xml"), stores(language), utf8, error)
                || !save(dir + QStringLiteral("ristorante.xml"), restaurants(language), utf8, error)
                || !save(dir + QStringLiteral("news.xml"), news(language, copy), utf8, error)
                || !save(dir + QStringLiteral("gallery.xml"), gallery(copy), utf8, error))
                return false;
            // The same encoding goes to page, which declares it and chooses the form of the text,
            // and to save, which produces the bytes.
            for (const auto &[file, encoding] : m_content.pageFiles) {
                if (!save(dir + file, page(file, encoding, language), encoding, error))
                    return false;
            }
        }
    }
    // These three have no language and are written once, after the loops. The lower-case "utf-8"
    // matters to the header alone, since save treats whatever is not ISO-8859-1 as UTF-8.
    return save(QStringLiteral("remote/Park.xml"), park(), QStringLiteral("utf-8"), error)
        && save(QStringLiteral("data/giftlist.xml"), giftLists(), utf8, error)
        && save(server + QStringLiteral("video.xml"), video(), utf8, error);
}
