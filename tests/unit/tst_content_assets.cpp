// The committed content under assets/: the faults in it that would break the guide at run time.
// The documents are read here with the bare XML classes, independently of the app's own reader.
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

const QString ASSETS = QStringLiteral(VENDOLO_ASSETS_DIR);
const QString ORIGIN = QStringLiteral("http://content.vendolo.example");
const QStringList COPIES{QStringLiteral("local/xml/"), QStringLiteral("server/app_mobile/xml/")};
const QStringList LANGUAGES{QStringLiteral("ita"), QStringLiteral("eng")};

QByteArray bytesOf(const QString &relative)
{
    QFile f(ASSETS + QLatin1Char('/') + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QDomElement rootOf(const QString &relative)
{
    QDomDocument doc;
    if (!doc.setContent(bytesOf(relative)))
        return {};
    return doc.documentElement();
}

// Direct children of an element with a name, in document order.
QList<QDomElement> childElements(const QDomElement &parent, const QString &name)
{
    QList<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        out << e;
    return out;
}

QString text(const QDomElement &record, const QString &child)
{
    return record.firstChildElement(child).text().trimmed();
}

// Every store or restaurant record of a directory document, in document order.
QList<QDomElement> records(const QString &relative)
{
    QList<QDomElement> out;
    for (const QDomElement &category : childElements(rootOf(relative), QStringLiteral("category"))) {
        out << childElements(category, QStringLiteral("shop"));
        out << childElements(category, QStringLiteral("restaurant"));
    }
    return out;
}

// The standard encoding of a whole URI: letters, digits, reserved characters and unreserved marks stay.
QString encodeUri(const QString &uri)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(uri, QByteArrayLiteral(";,/?:@&=+$!*'()#")));
}

bool isPicture(const QString &path)
{
    QImageReader reader(path);
    return reader.canRead();
}

// The location codes of the mall's three floors.
bool isLocationCode(const QString &code)
{
    static const QRegularExpression form(QStringLiteral("^([TPS])([1-9][0-9]{0,2})([ab]?)$"));
    const auto m = form.match(code);
    if (!m.hasMatch())
        return false;
    const int n = m.captured(2).toInt();
    if (!m.captured(3).isEmpty())
        return m.captured(1) == QLatin1String("S") && n == 15;
    const int last = m.captured(1) == QLatin1String("T") ? 111 : m.captured(1) == QLatin1String("P") ? 86 : 26;
    return n <= last;
}

} // namespace

class TestContentAssets : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::failOnAnyWarning(); }

    void locationCodeForm_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("T1") << "T1" << true;
        QTest::newRow("T111") << "T111" << true;
        QTest::newRow("T112") << "T112" << false;
        QTest::newRow("P86") << "P86" << true;
        QTest::newRow("P87") << "P87" << false;
        QTest::newRow("S15a") << "S15a" << true;
        QTest::newRow("S15b") << "S15b" << true;
        QTest::newRow("S14a") << "S14a" << false;
        QTest::newRow("S27") << "S27" << false;
        QTest::newRow("lower case") << "t1" << false;
        QTest::newRow("T0") << "T0" << false;
        QTest::newRow("empty") << "" << false;
    }
    // The check the next tests rely on.
    void locationCodeForm()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(isLocationCode(code), valid);
    }

    void documentsDecodeByTheirDeclaration_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("root");
        for (const QString &copy : COPIES) {
            for (const QString &language : LANGUAGES) {
                const QString dir = copy + language + QLatin1Char('/');
                for (const QString &file : {QStringLiteral("stores.xml"), QStringLiteral("ristorante.xml"), QStringLiteral("news.xml"),
                                            QStringLiteral("contatti.xml"), QStringLiteral("gallery.xml")})
                    QTest::newRow(qPrintable(dir + file)) << dir + file << "UTF-8" << "data";
                for (const QString &file : {QStringLiteral("info.xml"), QStringLiteral("come_raggiungerci.xml")})
                    QTest::newRow(qPrintable(dir + file)) << dir + file << "ISO-8859-1" << "data";
            }
        }
        QTest::newRow("remote/Park.xml") << "remote/Park.xml" << "utf-8" << "data";
        QTest::newRow("data/giftlist.xml") << "data/giftlist.xml" << "UTF-8" << "data";
        QTest::newRow("video.xml") << "server/app_mobile/xml/video.xml" << "UTF-8" << QString();
    }
    // Well-formed, declared as the app expects, and encoded as declared: an ISO-8859-1 page saved as
    // UTF-8 would show its accented letters as pairs of wrong characters.
    void documentsDecodeByTheirDeclaration()
    {
        QFETCH(QString, path);
        QFETCH(QString, encoding);
        QFETCH(QString, root);
        const QByteArray bytes = bytesOf(path);
        QVERIFY2(!bytes.isEmpty(), qPrintable(path));
        QVERIFY2(bytes.startsWith(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"") + encoding.toLatin1() + "\"?>"),
                 bytes.left(60).constData());

        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString asUtf8 = utf8.decode(bytes);
        const bool validUtf8 = !utf8.hasError();
        QString decoded;
        QXmlStreamReader xml(bytes);
        QString rootName;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && rootName.isEmpty())
                rootName = xml.name().toString();
            if (xml.isCharacters())
                decoded += xml.text();
            for (const QXmlStreamAttribute &a : xml.attributes())
                decoded += a.value();
        }
        QVERIFY2(!xml.hasError(), qPrintable(QStringLiteral("%1 line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString())));
        if (!root.isEmpty())
            QCOMPARE(rootName, root);

        static const QRegularExpression accented(QStringLiteral("[àèéìòù]"));
        if (encoding == QLatin1String("ISO-8859-1")) {
            QVERIFY2(!validUtf8, "holds UTF-8 bytes, not ISO-8859-1 ones");
            QVERIFY2(decoded.contains(accented), "no accented letter reads back");
            QVERIFY2(!decoded.contains(QChar(0xC3)), "reads back as doubly encoded text");
        } else {
            QVERIFY(validUtf8);
            QVERIFY2(!asUtf8.startsWith(QChar(0xFEFF)), "starts with a byte-order mark");
        }
    }

    void directoryRecordsArePlaced_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &copy : COPIES)
            for (const QString &language : LANGUAGES)
                for (const QString &file : {QStringLiteral("stores.xml"), QStringLiteral("ristorante.xml")})
                    QTest::newRow(qPrintable(copy + language + QLatin1Char('/') + file)) << copy + language + QLatin1Char('/') + file;
    }
    // Every record sits at a unit of the floor plans, with the floor digit of that unit's floor, and no
    // unit is claimed by two different records.
    void directoryRecordsArePlaced()
    {
        QFETCH(QString, path);
        const QList<QDomElement> list = records(path);
        QVERIFY(!list.isEmpty());
        QHash<QString, QString> ownerOfCode;
        for (const QDomElement &r : list) {
            const QString id = r.attribute(QStringLiteral("id"));
            const QString raw = r.firstChildElement(QStringLiteral("placeholder")).text();
            QString code = raw;
            code.remove(QLatin1Char(' '));
            QVERIFY2(isLocationCode(code), qPrintable(QStringLiteral("record %1: '%2'").arg(id, raw)));
            // The directory numbers the floors from 1: ground, first, second.
            const int floor = QStringLiteral("TPS").indexOf(code.at(0)) + 1;
            QCOMPARE(text(r, QStringLiteral("floor")), QString::number(floor));
            QVERIFY2(!text(r, QStringLiteral("name")).isEmpty(), qPrintable(id));
            QVERIFY2(ownerOfCode.value(code, id) == id, qPrintable(QStringLiteral("%1 held by %2 and %3").arg(code, ownerOfCode.value(code), id)));
            ownerOfCode.insert(code, id);
        }
    }

    void picturesHaveLocalCopies_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("encoded");
        for (const QString &copy : COPIES) {
            for (const QString &language : LANGUAGES) {
                const QString dir = copy + language + QLatin1Char('/');
                const QStringList directoryFields{QStringLiteral("logo"), QStringLiteral("image")};
                QTest::newRow(qPrintable(dir + "stores.xml")) << dir + "stores.xml" << directoryFields << true;
                QTest::newRow(qPrintable(dir + "ristorante.xml")) << dir + "ristorante.xml" << directoryFields << true;
                QTest::newRow(qPrintable(dir + "news.xml")) << dir + "news.xml" << QStringList{QStringLiteral("image")} << false;
                QTest::newRow(qPrintable(dir + "gallery.xml")) << dir + "gallery.xml"
                                                               << QStringList{QStringLiteral("thumb"), QStringLiteral("pic")} << false;
            }
        }
    }
    // Each picture address begins with the canonical origin, the server copy answers at its decoded
    // path, and the offline copy lies where the image rule looks: "local" + the path part of the
    // address, percent-encoded first for store and restaurant pictures. The news of the server copy
    // are fresher than the packaged ones, so their pictures need no packaged copy.
    void picturesHaveLocalCopies()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, fields);
        QFETCH(bool, encoded);
        const bool server = path.startsWith(QLatin1String("server/"));
        const bool news = path.endsWith(QLatin1String("news.xml"));
        QDomElement root = rootOf(path);
        QVERIFY(!root.isNull());
        int addresses = 0, needingEncoding = 0;
        QList<QDomElement> found;
        for (const QString &field : fields) {
            const QDomNodeList nodes = root.elementsByTagName(field);
            for (int i = 0; i < nodes.size(); ++i)
                found << nodes.at(i).toElement();
        }
        for (const QDomElement &e : found) {
            const QString address = e.text().trimmed();
            if (address.isEmpty() && news)
                continue; // a news item may have no picture
            ++addresses;
            QVERIFY2(address.startsWith(ORIGIN + QLatin1Char('/')), qPrintable(address));
            const QString decodedPath = address.mid(ORIGIN.size());
            QVERIFY2(!decodedPath.contains(QLatin1String("..")) && !decodedPath.contains(QLatin1Char('\\')), qPrintable(address));
            if (server)
                QVERIFY2(isPicture(ASSETS + QStringLiteral("/server") + decodedPath), qPrintable(QStringLiteral("server copy of ") + address));
            if (!(server && news)) {
                const QString part = (encoded ? encodeUri(address) : address).mid(ORIGIN.size());
                QVERIFY2(isPicture(ASSETS + QStringLiteral("/local") + part), qPrintable(QStringLiteral("local") + part));
            }
            if (encodeUri(address) != address)
                ++needingEncoding;
        }
        QVERIFY(addresses > 0);
        // The store directory carries folder names with spaces and typographic apostrophes, which only
        // the encoded form finds offline; the other documents need no encoding at all.
        if (path.endsWith(QLatin1String("stores.xml")))
            QVERIFY(needingEncoding > 0);
        if (!encoded)
            QCOMPARE(needingEncoding, 0);
    }

    void copiesListTheSameRecords_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("acrossCopies");
        QTest::newRow("stores") << "stores.xml" << "shop" << true;
        QTest::newRow("restaurants") << "ristorante.xml" << "restaurant" << true;
        QTest::newRow("news") << "news.xml" << "item" << false;
        QTest::newRow("gallery") << "gallery.xml" << "item" << false;
    }
    // Italian and English list the same records at the same places with the same pictures; the
    // directories are the same in the package and on the server.
    void copiesListTheSameRecords()
    {
        QFETCH(QString, file);
        QFETCH(QString, element);
        QFETCH(bool, acrossCopies);
        auto summary = [&](const QString &path) {
            QStringList out;
            const QDomNodeList nodes = rootOf(path).elementsByTagName(element);
            for (int i = 0; i < nodes.size(); ++i) {
                const QDomElement e = nodes.at(i).toElement();
                out << QStringList{e.attribute(QStringLiteral("id")), text(e, QStringLiteral("placeholder")), text(e, QStringLiteral("logo")),
                                   text(e, QStringLiteral("image")), text(e, QStringLiteral("pic")), e.attribute(QStringLiteral("slideshow"))}
                           .join(QLatin1Char('|'));
            }
            return out;
        };
        QStringList reference;
        for (const QString &copy : COPIES) {
            const QStringList ita = summary(copy + QStringLiteral("ita/") + file);
            QVERIFY(!ita.isEmpty());
            QCOMPARE(summary(copy + QStringLiteral("eng/") + file), ita);
            if (acrossCopies && !reference.isEmpty())
                QCOMPARE(ita, reference);
            reference = ita;
        }
    }

    // The home carousel shows the items marked "true": both copies have some, and they differ, so
    // that the guide visibly shows which copy it reads.
    void newsCopiesDiffer()
    {
        auto carousel = [](const QString &path) {
            QStringList ids;
            for (const QDomElement &item : childElements(rootOf(path), QStringLiteral("item")))
                if (item.attribute(QStringLiteral("slideshow")) == QLatin1String("true"))
                    ids << item.attribute(QStringLiteral("id"));
            return ids;
        };
        const QStringList packaged = carousel(QStringLiteral("local/xml/ita/news.xml"));
        const QStringList server = carousel(QStringLiteral("server/app_mobile/xml/ita/news.xml"));
        QVERIFY(!packaged.isEmpty());
        QVERIFY(!server.isEmpty());
        QVERIFY(packaged != server);
    }

    // Every bay of the parking document can be chosen and remembered: a zone colour, a bay number,
    // a block letter, a level and sub-bay letters of one lower-case letter each.
    void parkingBaysAreComplete()
    {
        const QDomElement root = rootOf(QStringLiteral("remote/Park.xml"));
        const QList<QDomElement> zones = childElements(root, QStringLiteral("colore"));
        QVERIFY(zones.size() > 1);
        static const QRegularExpression colour(QStringLiteral("^0x[0-9a-fA-F]{6}$"));
        bool negativeLevel = false, withLetters = false, withoutLetters = false;
        for (const QDomElement &zone : zones) {
            QVERIFY2(colour.match(zone.attribute(QStringLiteral("codice"))).hasMatch(), qPrintable(zone.attribute(QStringLiteral("codice"))));
            QVERIFY(zone.attribute(QStringLiteral("codice")).mid(2).toUInt(nullptr, 16) != 0);
            const QList<QDomElement> bays = childElements(zone, QStringLiteral("posto"));
            QVERIFY(!bays.isEmpty());
            for (const QDomElement &bay : bays) {
                QVERIFY(!bay.attribute(QStringLiteral("id")).isEmpty());
                const QDomElement park = bay.firstChildElement(QStringLiteral("park"));
                QVERIFY(!park.isNull());
                QVERIFY(QStringList({QStringLiteral("A"), QStringLiteral("B")}).contains(park.attribute(QStringLiteral("name"))));
                bool isNumber = false;
                const int level = park.attribute(QStringLiteral("level")).toInt(&isNumber);
                QVERIFY(isNumber);
                negativeLevel = negativeLevel || level < 0;
                const QList<QDomElement> letters = childElements(park, QStringLiteral("sel"));
                (letters.isEmpty() ? withoutLetters : withLetters) = true;
                for (const QDomElement &sel : letters)
                    QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]$")).match(sel.text()).hasMatch(), qPrintable(sel.text()));
            }
        }
        QVERIFY(negativeLevel && withLetters && withoutLetters);
    }

    // Gift pictures are packaged at the path the document names; the start-up link is a web address.
    void packagedReferencesResolve()
    {
        const QDomElement gifts = rootOf(QStringLiteral("data/giftlist.xml"));
        const QDomNodeList pictures = gifts.elementsByTagName(QStringLiteral("picture"));
        QVERIFY(pictures.size() > 0);
        for (int i = 0; i < pictures.size(); ++i) {
            const QString picture = pictures.at(i).toElement().text().trimmed();
            QVERIFY2(picture.startsWith(QLatin1Char('/')) && !picture.contains(QLatin1String("..")), qPrintable(picture));
            QVERIFY2(isPicture(ASSETS + picture), qPrintable(picture));
        }
        const QDomElement video = rootOf(QStringLiteral("server/app_mobile/xml/video.xml")).firstChildElement(QStringLiteral("video"));
        const QUrl link(video.attribute(QStringLiteral("url")));
        QVERIFY(link.isValid());
        QCOMPARE(link.scheme(), QStringLiteral("https"));
    }
};

QTEST_GUILESS_MAIN(TestContentAssets)
#include "tst_content_assets.moc"
