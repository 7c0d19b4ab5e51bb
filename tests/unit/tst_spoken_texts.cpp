// What screen readers are told, without a window: labels as plain text, the route sentence and the
// parking tiles' names, in both languages.
#include "TestSupport.h"
#include "accessibility/SpokenText.h"
#include "content/ContentElement.h"
#include "parking/ParkingLayout.h"
#include "routing/RouteSummary.h"
#include "session/SessionManager.h"

#include <QDomDocument>
#include <QTest>

// Checks the spoken texts by calling the functions that build them and comparing whole strings.
// QtTest runs each _data function first to fill a table, then runs the function of the same name
// once per row, with init before and cleanup after every run. The language is state in the shared
// SessionManager, not an argument of the functions under test, so the tests that depend on it set
// it from the row before they make the call. plain() sets none, because its rows carry no
// language.
class TestSpokenTexts : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::Sandbox> m_sandbox;

    static void useLanguage(const QString &language)
    {
        SessionManager::instance()->setSessionLanguage(language);
    }

private slots:
    void init()
    {
        // Held by pointer so that each row gets a sandbox of its own instead of one shared by the
        // whole test object.
        m_sandbox = std::make_unique<TestSupport::Sandbox>();
        TestSupport::failOnAnyWarning();
    }
    // QtTest calls this after a failed comparison too, so a failing row does not pass its sandbox
    // on to the next.
    void cleanup() { m_sandbox.reset(); }

    void plain_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("plain") << "ZARA" << "ZARA";
        QTest::newRow("literal reference") << "H&#038;M" << "H&M";
        // Only some names are decoded: &eacute; stays as written, while &nbsp; becomes an ordinary
        // space. The <1> that decoding produces is text and is not dropped as a tag.
        QTest::newRow("named references") << "Caf&eacute; &amp; Bar&nbsp;&lt;1&gt; &quot;x&quot;"
                                          << "Caf&eacute; & Bar <1> \"x\"";
        QTest::newRow("hex reference") << "Caff&#xE8;" << QString::fromUtf8("Caffè");
        // Code point 0 and 0x110000, one past the last Unicode code point, give no character, so
        // the reference stays as written.
        QTest::newRow("reference to nothing") << "a &#0; b &#x110000; c" << "a &#0; b &#x110000; c";
        QTest::newRow("tags") << "<b>Moda</b> <font color='red'>Donna</font>" << "Moda Donna";
        // A break turns into a space, otherwise the words on both sides would be read as one.
        // Other tags vanish without a trace.
        QTest::newRow("breaks") << "first<br>second<BR/>third</p>fourth" << "first second third fourth";
        QTest::newRow("tag left open") << "Shoes <img src='x" << "Shoes";
        // An angle bracket followed by a space opens no tag here, yet the next row accepts a space
        // before a break's name.
        QTest::newRow("lone angle") << "3 < 4 and 5 > 4" << "3 < 4 and 5 > 4";
        QTest::newRow("break with spaces and attributes") << "a< br >b</H3 class=x>c" << "a b c";
        // The whole name has to match: h12 and brx merely begin like breaks, so they go as
        // ordinary tags and leave no space.
        QTest::newRow("not a break: a longer name") << "a</h12>b<brx>c" << "abc";
        // The > inside the quoted value does not end the tag, and the <br> there adds no space.
        QTest::newRow("break inside a tag") << "a<a title='<br>'>b" << "ab";
        QTest::newRow("not references") << "&#12a; &#x; &amp" << "&#12a; &#x; &amp";
        QTest::newRow("references in capitals") << "&AMP; &#X26;" << "& &";
        QTest::newRow("white space") << "  two\n\tlines  " << "two lines";
        QTest::newRow("empty") << "" << "";
    }
    void plain()
    {
        QFETCH(QString, html);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenText::plain(html), spoken);
    }

    void placeName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("name eng") << "eng" << "<b>Caff&#038;Co</b>" << "Caff&Co";
        QTest::newRow("no name eng") << "eng" << "" << "unit T12";
        QTest::newRow("no name ita") << "ita" << "" << QString::fromUtf8("unità T12");
        // Whether a name is empty is decided after the markup is stripped; otherwise a lone break
        // would be spoken as nothing.
        QTest::newRow("markup only") << "eng" << "<br>" << "unit T12";
    }
    void placeName()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        useLanguage(language);
        // No screen has loaded the directory: the name comes from the record or the code alone.
        QCOMPARE(SpokenText::placeName(name, QStringLiteral("T12")), spoken);
    }

    void sentence_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<int>("originFloor");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("destinationFloor");
        QTest::addColumn<QString>("escalator");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("alone eng") << "eng" << "" << -1 << "Zara" << 0 << "" << "Zara, on the ground floor.";
        QTest::newRow("alone ita") << "ita" << "" << -1 << "Zara" << 2 << "" << "Zara, al secondo piano.";
        // The destination opens this sentence, so its first letter is raised; the code after it is
        // unchanged.
        QTest::newRow("alone lower case") << "eng" << "" << -1 << "unit T1" << 0 << "" << "Unit T1, on the ground floor.";
        QTest::newRow("same floor eng") << "eng" << "Bar" << 1 << "Zara" << 1 << ""
                                        << "From Bar to Zara, on the first floor.";
        QTest::newRow("same floor ita") << "ita" << "Bar" << 0 << "Zara" << 0 << ""
                                        << "Da Bar a Zara, al piano terra.";
        QTest::newRow("escalator eng") << "eng" << "Bar" << 0 << "Zara" << 1 << "A"
                                       << "From Bar on the ground floor to Zara, take escalator A to the first floor.";
        QTest::newRow("escalator ita") << "ita" << "Bar" << 2 << "Zara" << 0 << "B"
                                       << "Da Bar al secondo piano a Zara, prendi la scala mobile B fino al piano terra.";
        // The floors differ but no escalator is named, so the sentence uses the general form
        // without a letter.
        QTest::newRow("escalator not yet known") << "eng" << "Bar" << 2 << "Zara" << 1 << ""
                                                 << "From Bar on the second floor to Zara, take the escalator to the first floor.";
        // Names that look like placeholders have to come out literally. Filling the sentence one
        // argument at a time could replace a %1 that came in with a name.
        QTest::newRow("names with %1") << "eng" << "%2" << 0 << "%1" << 0 << "" << "From %2 to %1, on the ground floor.";
        QTest::newRow("no destination") << "eng" << "Bar" << 0 << "" << 0 << "" << "";
        QTest::newRow("unknown floor") << "eng" << "" << -1 << "Zara" << 3 << "" << "";
        // Floor -1 is accepted only beside an empty origin. With an origin named, an unknown floor
        // gives no sentence at all, as a missing destination does.
        QTest::newRow("unknown start floor") << "eng" << "Bar" << -1 << "Zara" << 0 << "" << "";
    }
    void sentence()
    {
        QFETCH(QString, language);
        QFETCH(QString, origin);
        QFETCH(int, originFloor);
        QFETCH(QString, destination);
        QFETCH(int, destinationFloor);
        QFETCH(QString, escalator);
        QFETCH(QString, spoken);
        useLanguage(language);
        QCOMPARE(RouteSummary::sentence(origin, originFloor, destination, destinationFloor, escalator), spoken);
    }

    void parkingTiles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("spoken");
        // Builds a row whose tile carries its colour in the codice attribute. The kind travels as
        // an int, and parkingTiles casts it back.
        const auto colour = [](const char *tag, const char *language, const char *code, const char *name) {
            QTest::newRow(tag) << language << int(ParkingLayout::ColorTile)
                               << QStringLiteral("<colore codice=\"%1\"/>").arg(QLatin1String(code)) << QString::fromUtf8(name);
        };
        // The zones of the packaged parking document, and the colours without a hue.
        colour("violet", "eng", "0x8200ab", "Violet");
        // Its hue is about 45 degrees and is called yellow; the orange row below is at about 31.
        colour("ochre", "ita", "0xc49404", "Giallo");
        colour("green", "eng", "0x2e9e44", "Green");
        colour("light blue", "ita", "0x1f78c8", "Azzurro");
        colour("red", "eng", "0xc62828", "Red");
        colour("orange", "ita", "0xef7d00", "Arancio");
        colour("deep blue", "eng", "0x1a237e", "Blue");
        // The hue is 348 degrees, so red has to wrap round past 360 to meet the plain red at 0.
        colour("crimson", "eng", "0xdc143c", "Red");
        colour("grey", "ita", "0x808080", "Grigio");
        colour("black", "eng", "0x000000", "Black");
        colour("white", "eng", "0xffffff", "White");
        QTest::newRow("number") << "eng" << int(ParkingLayout::NumberTile) << "<posto id=\"101\"/>" << "Number 101";
        // A letter comes from the element's text, trimmed and in upper case, whereas a number
        // comes from the id attribute.
        QTest::newRow("letter ita") << "ita" << int(ParkingLayout::LetterTile) << "<sel> b </sel>" << "Lettera B";
    }
    void parkingTiles()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(QString, xml);
        QFETCH(QString, spoken);
        useLanguage(language);
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        const QVariant element = QVariant::fromValue(ContentElement(doc.documentElement()));
        QCOMPARE(ParkingLayout().spokenName(ParkingLayout::TileKind(kind), element), spoken);
    }
};

// Creates a QCoreApplication only, so the tests need no display and must not use anything that
// requires a GUI application.
QTEST_GUILESS_MAIN(TestSpokenTexts)
#include "tst_spoken_texts.moc"
