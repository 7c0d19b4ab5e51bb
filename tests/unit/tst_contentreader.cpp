// The one document reader: declared encodings, quoting, CDATA, trimming of plain text, reading by
// name, and hostile bytes refused as not well-formed without a crash or a hang.
#include "TestSupport.h"
#include "content/ContentElement.h"
#include "content/ContentReader.h"
#include "content/ContentRecord.h"

#include <QTest>

// Each test hands bytes to ContentReader::parse and checks either the document that comes back or
// the refusal with its error text. The tests share no state, so each can run alone. A slot whose
// name ends in _data only fills the table for the slot of the same name, which then runs once per
// row and fetches its columns by name.
class TestContentReader : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again before each data row, so the warning
    // rule is in force for every row and not just for the first.
    void init() { TestSupport::failOnAnyWarning(); }

    void readsRecordsByName()
    {
        // One document holds the cases that the checks below pick apart: both quote styles, an
        // entity in an attribute, padded plain text, blank text and CDATA. "&amp;" in plain text
        // is markup and decodes to "&", while "&#038;" inside CDATA is six ordinary characters and
        // must come out as those six.
        const QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n"
                                 "<data>\n  <category id='1' name=\"Moda &amp; Casa\">\n"
                                 "    <shop id=\"7\"><placeholder> P69 </placeholder><floor>\n 2 \t</floor>"
                                 "<website>  </website><name><![CDATA[ Bar &#038; Co ]]></name>"
                                 "<phone>\n  <![CDATA[ 01 ]]>\n</phone><description>A &amp; B</description>"
                                 "<image>one</image><image>two</image></shop>\n"
                                 "    <other/><shop id='8'/>\n  </category>\n</data>\n";
        const auto doc = ContentReader::parse(bytes);
        // A failed QVERIFY returns from the test function, so the lines below never dereference an
        // empty result.
        QVERIFY(doc);
        QCOMPARE(doc->encoding, QStringLiteral("UTF-8"));
        const QList<QDomElement> categories = ContentReader::children(doc->root(), QStringLiteral("category"));
        QCOMPARE(categories.size(), 1);
        QCOMPARE(categories[0].attribute(QStringLiteral("name")), QStringLiteral("Moda & Casa"));
        // Children are picked by name among the direct children only: the category holds three
        // elements, and <other/> between the shops is skipped, which leaves two.
        const QList<QDomElement> shops = ContentReader::children(categories[0], QStringLiteral("shop"));
        QCOMPARE(shops.size(), 2);

        // Read through the wrapper that QML uses, which goes through the same reader.
        const ContentElement shop(shops[0]);
        QCOMPARE(shop.attribute(QStringLiteral("id")), QStringLiteral("7"));
        QCOMPARE(shop.text(QStringLiteral("placeholder")), QStringLiteral("P69"));
        QCOMPARE(shop.text(QStringLiteral("floor")), QStringLiteral("2"));
        // Two spaces trim down to nothing. QString treats null and empty as equal in a comparison,
        // so this check holds for either, as does the one for the missing child below.
        QCOMPARE(shop.text(QStringLiteral("website")), QString());
        // CDATA is kept as written, character references and spaces included.
        QCOMPARE(shop.text(QStringLiteral("name")), QStringLiteral(" Bar &#038; Co "));
        // Plain runs around a CDATA section are trimmed, the section is not.
        QCOMPARE(shop.text(QStringLiteral("phone")), QStringLiteral(" 01 "));
        QCOMPARE(shop.text(QStringLiteral("description")), QStringLiteral("A & B"));
        QCOMPARE(shop.text(QStringLiteral("missing")), QString());
        QCOMPARE(shop.texts(QStringLiteral("image")), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        // A name that is not there gives a null element, so a caller can chain on it and needs no
        // check that the child exists.
        QVERIFY(shop.child(QStringLiteral("missing")).isNull());
        QCOMPARE(shop.children(QStringLiteral("image")).size(), 2);
        QVERIFY(ContentElement(shops[1]).text(QStringLiteral("name")).isEmpty());
    }

    void decodesByDeclaration_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // The accented letters all exist in ISO-8859-1, so the same text can be written in both
        // encodings. Its 18 characters take 18 bytes there and 22 in UTF-8, since four of them
        // need two bytes. Read with the wrong decoder, the bytes would give a different string.
        const QString text = QStringLiteral("Lunedì caffè è già");
        QTest::newRow("ISO-8859-1") << ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><data><text>"
                                        + text.toLatin1() + "</text></data>")
                                    << text;
        QTest::newRow("UTF-8") << ("<?xml version='1.0' encoding='UTF-8'?><data><text>" + text.toUtf8()
                                   + "</text></data>")
                               << text;
        QTest::newRow("utf-8 lower case") << ("<?xml version='1.0' encoding='utf-8'?><data><text>" + text.toUtf8()
                                              + "</text></data>")
                                          << text;
        // With neither a declaration nor a byte order mark, XML prescribes UTF-8.
        QTest::newRow("no declaration") << ("<data><text>" + text.toUtf8() + "</text></data>") << text;
    }
    void decodesByDeclaration()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // parse reports the encoding it settled on in doc->encoding, and decode below is given
        // that name, so the test ties the two together. The last check uses contains because
        // decode returns the whole document, markup included.
        const auto doc = ContentReader::parse(bytes);
        QVERIFY(doc);
        QCOMPARE(ContentReader::text(doc->root(), QStringLiteral("text")), expected);
        // The document's text, decoded the same way, for the stored copy.
        QVERIFY(ContentReader::decode(bytes, doc->encoding).contains(expected));
    }

    void refusesHostileOrBrokenBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The entities form a chain: l0 is "ha" and each later one refers ten times to the one
        // before, so l29 stands for 10^29 copies of "ha". The document itself stays under 2 KB, so
        // its size gives no hint of what expanding it would cost.
        QByteArray laughs = "<?xml version='1.0'?><!DOCTYPE data [<!ENTITY l0 'ha'>";
        // One arg() call replaces every occurrence of the lowest numbered marker, so the second
        // call fills all ten places of %2 at once. For i = 1 the entity l1 becomes ten references
        // to l0.
        for (int i = 1; i < 30; ++i)
            laughs += QStringLiteral("<!ENTITY l%1 '&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;'>")
                          .arg(i)
                          .arg(i - 1)
                          .toLatin1();
        laughs += "]><data><text>&l29;</text></data>";
        QTest::newRow("entity expansion bomb") << laughs;
        // One modest entity referenced many times: linear in size, quadratic in memory.
        QByteArray quadratic = "<!DOCTYPE data [<!ENTITY a '" + QByteArray(4000, 'a') + "'>]><data>";
        // 20 000 references of three bytes each to an entity of 4000 characters: about 64 KB of
        // input would grow to 80 million characters, with no nesting at all.
        for (int i = 0; i < 20000; ++i)
            quadratic += "&a;";
        quadratic += "</data>";
        QTest::newRow("quadratic blow-up") << quadratic;
        // The row expects no document whatever the entity would resolve to, so text of a local
        // file can't turn up as content.
        QTest::newRow("external entity") << QByteArray(
            "<!DOCTYPE data [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><data>&x;</data>");
        // XML predefines just five entities: amp, lt, gt, apos and quot. The HTML name nbsp is
        // unknown unless the document declares it.
        QTest::newRow("undeclared entity") << QByteArray("<data>&nbsp;</data>");
        QByteArray huge = "<data>";
        // The blanks alone reach the limit and the two tags add 13 bytes, so the document is over
        // it by 13. It is otherwise correct XML, which makes its size the only ground for refusal.
        huge += QByteArray(ContentReader::MAX_BYTES, ' ');
        huge += "</data>";
        QTest::newRow("huge document") << huge;
        QByteArray deep = "<data>";
        // 600 KB of start tags that are never closed. The document is malformed in any case; what
        // matters is that the refusal comes back without the nesting using up the stack of a
        // parser that recurses once per level.
        for (int i = 0; i < 200000; ++i)
            deep += "<a>";
        QTest::newRow("absurd nesting") << deep;
        QByteArray binary(4096, '\0');
        // 131 is odd and so shares no factor with 256, which makes the sequence pass through all
        // 256 byte values before it repeats: 7, 138, 13 and so on, 16 full rounds in 4096 bytes.
        // The bytes are the same on every run, so a failure can be repeated.
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 131 + 7) % 256);
        QTest::newRow("binary bytes") << binary;
        QTest::newRow("html") << QByteArray("<html><body><p>Not found<br></body></html>");
        QTest::newRow("truncated") << QByteArray("<data><category><name>broken</categ");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unknown encoding") << QByteArray("<?xml version='1.0' encoding='x-none-such'?><data/>");
        // This page is well-formed XML, unlike the html row above with its open <br>. What tells
        // it from content is its root, which is not "data". The error must still start with "not
        // well-formed", as for the row below.
        QTest::newRow("login page") << QByteArray("<!DOCTYPE html><html><body><p>Log in</p></body></html>");
        QTest::newRow("wrong root") << QByteArray("<rss><item><title>x</title></item></rss>");
        // The attribute names are numbered because XML forbids two attributes of one name in a
        // tag. Repeated names would be refused for that reason, and the rows would say nothing
        // about the count.
        const auto attributes = [](int count) {
            QByteArray tag = "<data><item";
            for (int i = 0; i < count; ++i)
                tag += " a" + QByteArray::number(i) + "=''";
            return tag + "/></data>";
        };
        // Together with acceptsWhatTheFormatsHold, which passes a tag with exactly MAX_ATTRIBUTES,
        // this row fixes the limit from both sides.
        QTest::newRow("one attribute too many") << attributes(ContentReader::MAX_ATTRIBUTES + 1);
        QTest::newRow("40 000 attributes under the size cap") << attributes(40000);
        QTest::newRow("200 000 attributes") << attributes(200000);
    }
    void refusesHostileOrBrokenBytes()
    {
        QFETCH(QByteArray, bytes);
        QString error;
        // The message is checked as well as the refusal: every row must give the same prefix,
        // whether the bytes broke the grammar, a limit or the rule on the root.
        QVERIFY(!ContentReader::parse(bytes, &error));
        QVERIFY2(error.startsWith(QLatin1String("not well-formed")), qPrintable(error));
    }

    // One value past the limit costs only its own end: it is cut to the limit with "…", the rest of
    // the document (the next item here) is kept as it is.
    void cutsOneLongValueAndKeepsTheDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value"); // "attribute" or "text"
        // One character past the limit, the shortest value that has to be cut.
        const QByteArray tooLong(ContentReader::MAX_VALUE_LENGTH + 1, 'n');
        QTest::newRow("long attribute") << "<data><item name='" + tooLong + "'/><item name='next'/></data>"
                                        << "attribute";
        QTest::newRow("long text") << "<data><item><name>" + tooLong + "</name></item><item name='next'/></data>"
                                   << "text";
        // One value in three runs: plain text, CDATA, plain text. The length that counts is that
        // of the joined value, so the kept text must end at the limit wherever the runs happen to
        // meet.
        QTest::newRow("long text in pieces") << "<data><item><name>" + tooLong.left(9000) + "<![CDATA["
                + tooLong.left(9000) + "]]>" + tooLong.left(9000) + "</name></item><item name='next'/></data>"
                                             << "text";
        // This row holds only while MAX_VALUE_LENGTH is below 19 800. With a higher limit the text
        // would stay whole and end in "n" instead of the ellipsis.
        QTest::newRow("a news text of 19 800 characters")
            << "<data><item><name>" + QByteArray(19800, 'n') + "</name></item><item name='next'/></data>" << "text";
        QTest::newRow("a name of 400 000 characters")
            << "<data><item><name>" + QByteArray(400000, 'n') + "</name></item><item name='next'/></data>" << "text";
    }
    void cutsOneLongValueAndKeepsTheDocument()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        QString error;
        const auto doc = ContentReader::parse(bytes, &error);
        QVERIFY2(doc, qPrintable(error));
        const QDomElement first = doc->root().firstChildElement();
        const QString kept = value == QLatin1String("attribute") ? first.attribute(QStringLiteral("name"))
                                                                 : ContentReader::text(first, QStringLiteral("name"));
        // The ellipsis counts towards the limit: with U+2026 as the last character,
        // MAX_VALUE_LENGTH - 1 characters of the original remain.
        QCOMPARE(kept.size(), ContentReader::MAX_VALUE_LENGTH);
        QVERIFY(kept.endsWith(QChar(0x2026)));
        QVERIFY(kept.startsWith(QStringLiteral("nnnn")));
        // The item after the cut value shows that parsing went on to the end and did not stop at
        // the cut.
        QCOMPARE(first.nextSiblingElement().attribute(QStringLiteral("name")), QStringLiteral("next"));
    }

    // Limits refuse what no content document needs and nothing that one does.
    void acceptsWhatTheFormatsHold()
    {
        QVERIFY(ContentReader::parse("<data/>"));
        QVERIFY(ContentReader::parse("<?xml version='1.0'?>\n<!-- empty -->\n<data>\n</data>\n"));
        QByteArray tag = "<data><item";
        // The loop adds MAX_ATTRIBUTES - 1 attributes, and the name attribute appended below makes
        // exactly MAX_ATTRIBUTES. The ">" and "=" inside the quoted values, and the tag-like text
        // in the CDATA section, are data and must not be counted as markup.
        for (int i = 1; i < ContentReader::MAX_ATTRIBUTES; ++i)
            tag += " a" + QByteArray::number(i) + "='x>y=z'";
        // Exactly at the limit, so it passes uncut; one character more is the shortest value that
        // cutsOneLongValueAndKeepsTheDocument expects to be shortened.
        const QByteArray longest(ContentReader::MAX_VALUE_LENGTH, 'n');
        const auto doc = ContentReader::parse(tag + " name='" + longest.left(100) + "'><![CDATA[<a b=1 c=2>]]><name>"
                                              + longest + "</name></item></data>");
        QVERIFY(doc);
        QCOMPARE(ContentReader::text(doc->root().firstChildElement(), QStringLiteral("name")).size(),
                 ContentReader::MAX_VALUE_LENGTH);
        // The start-up link document may have any root, when the reader is told so.
        QVERIFY(!ContentReader::parse("<v><video url='https://x.example/'/></v>"));
        // The third argument is the root to insist on. Left out, as in the line above, it refuses
        // <v>. The null second argument shows that a caller need not take the error text.
        QVERIFY(ContentReader::parse("<v><video url='https://x.example/'/></v>", nullptr, QString()));
    }

    void acceptsHarmlessDoctype()
    {
        // A document type without entity declarations is no reason to refuse. The rows refused for
        // their entities show where the line is drawn.
        const auto doc = ContentReader::parse("<!DOCTYPE data><data><text>ok</text></data>");
        QVERIFY(doc);
        QCOMPARE(ContentReader::text(doc->root(), QStringLiteral("text")), QStringLiteral("ok"));
    }

    // A record reads alike as a content element and as a flat search record.
    void recordFieldsOfBothForms()
    {
        // The first shop carries its name twice, as an attribute and as a child, with different
        // values, so the result shows which one was read. The second shop has nothing at all and
        // stands for missing fields.
        const auto doc = ContentReader::parse("<data><shop id='7' name='Attribute'><name> Child </name>"
                                              "<placeholder>T 1</placeholder><image>a.jpg</image><image>b.jpg</image>"
                                              "</shop><shop/></data>");
        QVERIFY(doc);
        const QList<QDomElement> shops = ContentReader::children(doc->root(), QStringLiteral("shop"));
        const QVariant element = QVariant::fromValue(ContentElement(shops[0]));
        const QVariant bare = QVariant::fromValue(ContentElement(shops[1]));
        // The flat form is a plain map whose values are already trimmed, with its pictures in a
        // list even when there is just one.
        const QVariant record = QVariantMap{{QStringLiteral("name"), QStringLiteral("Child")},
                                            {QStringLiteral("placeholder"), QStringLiteral("T 1")},
                                            {QStringLiteral("image"), QVariantList{QStringLiteral("a.jpg")}}};
        // An attribute of the name comes before the child text.
        QCOMPARE(ContentRecord::field(element, QStringLiteral("name")), QStringLiteral("Attribute"));
        QCOMPARE(ContentRecord::field(element, QStringLiteral("placeholder")), QStringLiteral("T 1"));
        QCOMPARE(ContentRecord::field(record, QStringLiteral("placeholder")), QStringLiteral("T 1"));
        QCOMPARE(ContentRecord::field(record, QStringLiteral("phone")), QString());
        QCOMPARE(ContentRecord::field(bare, QStringLiteral("name")), QString());

        QCOMPARE(ContentRecord::firstImage(element), QStringLiteral("a.jpg"));
        QCOMPARE(ContentRecord::firstImage(record), QStringLiteral("a.jpg"));
        QCOMPARE(ContentRecord::firstImage(bare), QString());
        QCOMPARE(ContentRecord::firstImage(QVariantMap{{QStringLiteral("image"), QVariantList()}}), QString());
        // A single picture may also be stored as a bare string in place of a list; it is then
        // returned as it is.
        QCOMPARE(ContentRecord::firstImage(QVariantMap{{QStringLiteral("image"), QStringLiteral("c.jpg")}}),
                 QStringLiteral("c.jpg"));

        QVERIFY(ContentRecord::isPresent(element));
        QVERIFY(ContentRecord::isPresent(record));
        // A QVariant that holds a default ContentElement is valid as a variant, so presence has to
        // be judged by the element inside. The same goes for the variant holding nullptr below.
        QVERIFY(!ContentRecord::isPresent(QVariant::fromValue(ContentElement())));
        QVERIFY(!ContentRecord::isPresent(QVariant()));
        QVERIFY(!ContentRecord::isPresent(QVariant::fromValue(nullptr)));
    }
};

// The guiless main sets up a QCoreApplication, so the test needs no display. The moc file included
// after it is needed because a class with Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(TestContentReader)
#include "tst_contentreader.moc"
