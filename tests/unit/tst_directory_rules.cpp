// The directory's rules: row labels, the name filter, floor labels, map codes and the detail rows.
#include "TestSupport.h"
#include "content/ContentElement.h"
#include "foundation/Settings.h"
#include "directory/DirectoryListModel.h"
#include "content/ContentRecord.h"
#include "directory/DirectoryRules.h"
#include "directory/StoreDetail.h"
#include "session/SessionManager.h"
#include "site/LocationCode.h"

#include <QAbstractItemModelTester>
#include <QDomDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

// A raw string, so the quotes and the blanks around T104 reach the parser untouched. The XML
// parser turns "&amp;#038;" into the text "&#038;", which is the form the stored names have. The
// restaurant sits between the two shops, one shop has no name and the second category has neither
// name nor children; the list test relies on each of these.
const char *CATEGORY = R"(<data>
<category id="1" name="Food &amp;#038; Drink">
  <shop id="7"><name>Caffè &amp;#038; Co</name><placeholder> T104 </placeholder></shop>
  <restaurant id="9"><name>Osteria</name><placeholder>P3</placeholder></restaurant>
  <shop id="8"><name></name><placeholder>S15a</placeholder></shop>
</category>
<category id="2" name="">
</category>
</data>)";

// The map form of a record, as opposed to the ContentElement form made from XML. The model and the
// rules read both through the same calls.
QVariantMap searchRecord(const QString &name)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("image"), QVariantList{}}};
}

} // namespace

// Each _data slot feeds the slot of the same name without the suffix, one run per row. The first
// tests pin the static rules on plain strings, the middle ones check that the list model applies
// them while keeping its row signals exact, and the last does the same for the detail properties.
class TestDirectoryRules : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before every data row as well, not just once per test slot.
    void init() { TestSupport::failOnAnyWarning(); }

    void rowLabel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("label");
        QTest::newRow("replaced") << "Bar &#038; Grill" << true << "BAR & GRILL";
        // Upper-casing leaves "&#038;" intact because it holds no letters; a named reference would
        // come out changed.
        QTest::newRow("kept for html") << "Bar &#038; Grill" << false << "BAR &#038; GRILL";
        QTest::newRow("two references") << "a&#038;b&#038;c" << true << "A&B&C";
        QTest::newRow("accents") << QString::fromUtf8("caffè") << true << QString::fromUtf8("CAFFÈ");
        QTest::newRow("no name") << "" << true << "UNKNOWN";
        QTest::newRow("no name, html") << "" << false << "UNKNOWN";
    }
    void rowLabel()
    {
        QFETCH(QString, name);
        QFETCH(bool, replace);
        QFETCH(QString, label);
        QCOMPARE(DirectoryRules::rowLabel(name, replace), label);
    }

    // The filter looks for the typed text in the name as stored, ignoring case. It knows nothing
    // of the label on screen, so changing how labels are built must not change what matches.
    void nameFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("any case") << "Zara Home" << "rA h" << true;
        QTest::newRow("middle") << "Benetton" << "nett" << true;
        QTest::newRow("ampersand in the stored reference") << "H&#038;M" << "&" << true;
        // In the stored name "&" is followed by "#038;", so "h&m" is not a substring, although the
        // label would read "H&M".
        QTest::newRow("not the shown label") << "H&#038;M" << "h&m" << false;
        QTest::newRow("empty text matches all") << "Zara" << "" << true;
        QTest::newRow("nameless only by the empty text") << "" << "u" << false;
        QTest::newRow("nameless, empty text") << "" << "" << true;
        QTest::newRow("UNKNOWN is a label, not a name") << "" << "unknown" << false;
        QTest::newRow("no match") << "Zara" << "zz" << false;
    }
    void nameFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QCOMPARE(DirectoryRules::nameMatches(name, text), matches);
    }

    // The first letter that isn't blank picks the floor: T ground, P first, S second, in capitals
    // only. Any other start, or no text at all, gives an empty label rather than an error. The
    // code loses its blanks everywhere, not just at the ends, and keeps its case.
    void floorLabelAndCode_data()
    {
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ita");
        QTest::addColumn<QString>("eng");
        QTest::newRow("ground, blanks") << " T104 " << "T104" << "Piano Terra" << "Ground Floor";
        QTest::newRow("first") << "P34" << "P34" << "Primo Piano" << "First Floor";
        QTest::newRow("second, case kept") << "S15a" << "S15a" << "Secondo Piano" << "Second Floor";
        QTest::newRow("blank inside") << "S 15 a" << "S15a" << "Secondo Piano" << "Second Floor";
        QTest::newRow("other letter") << "X1" << "X1" << "" << "";
        QTest::newRow("lower-case prefix") << "t1" << "t1" << "" << "";
        QTest::newRow("empty") << "  " << "" << "" << "";
    }
    void floorLabelAndCode()
    {
        QFETCH(QString, placeholder);
        QFETCH(QString, code);
        QFETCH(QString, ita);
        QFETCH(QString, eng);
        QCOMPARE(LocationCode::withoutBlanks(placeholder), code);
        // The session manager is one shared instance, so the language set here outlasts this test.
        // A test whose result depends on it has to set its own first.
        SessionManager *session = SessionManager::instance();
        session->setSessionLanguage(QStringLiteral("ita"));
        // Gets the raw placeholder, not the code checked above, so floorLabel has to cope with the
        // leading blank of " T104 " itself.
        QCOMPARE(DirectoryRules::floorLabel(placeholder), ita);
        session->setSessionLanguage(QStringLiteral("eng"));
        QCOMPARE(DirectoryRules::floorLabel(placeholder), eng);
    }

    void listModelLabelsAndFilter()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QByteArray(CATEGORY)));
        const ContentElement category(doc.documentElement().firstChildElement(QStringLiteral("category")));
        DirectoryListModel model;
        // Checks the model's indexes and signals at every change below, and reports a breach as a
        // failure of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        // Categories are named by their attribute.
        model.setReplaceReference(false);
        model.setRecords(ContentElement(doc.documentElement()).children(QStringLiteral("category")));
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.labelAt(0), QStringLiteral("FOOD &#038; DRINK"));
        QCOMPARE(model.labelAt(1), QStringLiteral("UNKNOWN"));

        // A picker's category shows its stores when it has any, "&#038;" replaced...
        model.setReplaceReference(true);
        // Shops 7 and 8 come back and restaurant 9 is left out, although it stands between them in
        // the document: the two kinds are never mixed.
        model.setRecords(DirectoryRules::pickerRows(QVariant::fromValue(category)));
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.labelAt(0), QString::fromUtf8("CAFFÈ & CO"));
        QCOMPARE(model.labelAt(1), QStringLiteral("UNKNOWN"));

        // Made after the records are set, so it counts just the two filter calls: 2 rows to 1,
        // then 1 to 2.
        QSignalSpy counts(&model, &DirectoryListModel::countChanged);
        model.filter(QStringLiteral("&"));
        QCOMPARE(model.count(), 1);
        // The record keeps its blanks; the model hands it out as stored, and trimming is left to
        // whoever needs the code.
        QCOMPARE(ContentRecord::field(model.recordAt(0), QStringLiteral("placeholder")), QStringLiteral(" T104 "));
        model.filter(QString());
        QCOMPARE(model.count(), 2);
        QCOMPARE(counts.count(), 2);

        // ...otherwise its restaurants, in the document's order.
        QDomDocument eateries;
        QVERIFY(eateries.setContent(QByteArray("<category><restaurant><name>Osteria</name></restaurant>"
                                               "<restaurant><name>Bistrot</name></restaurant></category>")));
        model.setRecords(DirectoryRules::pickerRows(QVariant::fromValue(ContentElement(eateries.documentElement()))));
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.labelAt(0), QStringLiteral("OSTERIA"));
        QCOMPARE(model.labelAt(1), QStringLiteral("BISTROT"));
        // Row numbers count the rows shown, not the records: Bistrot was row 1 and becomes row 0.
        model.filter(QStringLiteral("bis"));
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.labelAt(0), QStringLiteral("BISTROT"));
        model.filter(QString());
        // With both rows shown again, 2 is the first number past the end. It must give an invalid
        // QVariant, not a stale record.
        QVERIFY(!model.recordAt(2).isValid());
    }

    void newRecordsShowWhateverWasTyped()
    {
        DirectoryListModel model;
        model.filter(QStringLiteral("zzz")); // typed before the feed completed
        QCOMPARE(model.count(), 0);
        model.setRecords({searchRecord(QStringLiteral("Zara")), searchRecord(QStringLiteral("Benetton"))});
        // Neither name contains "zzz", yet both rows show: setting records drops the earlier
        // filter, which applies again only at the next filter call.
        QCOMPARE(model.count(), 2);
        model.filter(QStringLiteral("ZA"));
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.labelAt(0), QStringLiteral("ZARA"));
    }

    void removedRowsReadAsTheyWereUntilGone()
    {
        // A view that reads the rows being removed (to animate or release them) sees the old
        // records, never the new ones under the old row numbers.
        DirectoryListModel model;
        model.setRecords({searchRecord(QStringLiteral("Zara")), searchRecord(QStringLiteral("Benetton"))});
        QStringList removed;
        // The slot runs inside setRecords, while the old rows still count as present. It walks
        // first to last, so the result is the same whether the model removes the rows in one range
        // or in several.
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [&](const QModelIndex &, int first, int last) {
                    for (int row = first; row <= last; ++row)
                        removed.append(model.labelAt(row));
                });
        model.setRecords({searchRecord(QStringLiteral("Coin")), searchRecord(QStringLiteral("Diesel"))});
        QCOMPARE(removed, (QStringList{QStringLiteral("ZARA"), QStringLiteral("BENETTON")}));
        QCOMPARE(model.labelAt(0), QStringLiteral("COIN"));
    }

    // Removals and insertions count signals, not rows, and each signal covers one unbroken run of
    // shown rows. From all to "z", Benetton and Bershka leave, with Zuiki staying between them:
    // two removals.
    void keystrokeMovesOnlyTheRowsThatChange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("removals");
        QTest::addColumn<int>("insertions");
        // Names: Zara, Benetton, Zuiki, Bershka, Calzedonia.
        QTest::newRow("narrowed from all") << "" << "z" << QStringList{"ZARA", "ZUIKI", "CALZEDONIA"} << 2 << 0;
        // Zuiki and Calzedonia are neighbours once Bershka is hidden, so they leave as one run.
        QTest::newRow("narrowed by a letter") << "z" << "za" << QStringList{"ZARA"} << 1 << 0;
        QTest::newRow("widened") << "za" << "z" << QStringList{"ZARA", "ZUIKI", "CALZEDONIA"} << 0 << 1;
        // One insertion is possible only if the old rows go first. With Benetton and Bershka still
        // there, Zara, Zuiki and Calzedonia would have to go in at three separate places.
        QTest::newRow("other rows") << "b" << "Z" << QStringList{"ZARA", "ZUIKI", "CALZEDONIA"} << 1 << 1;
        QTest::newRow("nothing left") << "er" << "erq" << QStringList{} << 1 << 0;
        // Zuiki stays put, so two rows join before it and two after it.
        QTest::newRow("cleared") << "zu" << "" << QStringList{"ZARA", "BENETTON", "ZUIKI", "BERSHKA", "CALZEDONIA"} << 0 << 2;
    }
    void keystrokeMovesOnlyTheRowsThatChange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, shown);
        QFETCH(int, removals);
        QFETCH(int, insertions);
        DirectoryListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVariantList records;
        for (const char *name : {"Zara", "Benetton", "Zuiki", "Bershka", "Calzedonia"})
            records.append(searchRecord(QString::fromLatin1(name)));
        model.setRecords(records);
        // Comes before the spies, so the step to the starting text isn't counted.
        model.filter(from);

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.filter(to);
        QStringList labels;
        for (int row = 0; row < model.count(); ++row)
            labels.append(model.labelAt(row));
        QCOMPARE(labels, shown);
        // Each run of rows that leave (or join) the match goes (or comes) at once; a row that
        // stays is never removed.
        QCOMPARE(removed.count(), removals);
        QCOMPARE(inserted.count(), insertions);
        // A reset would give the right labels too, but it makes a view drop its selection and
        // current row at every keystroke.
        QCOMPARE(reset.count(), 0);
    }

    // The same store in both record forms must fill every property alike. The forms differ on
    // purpose: the element has blanks around its placeholder and two images, the map has neither,
    // so the code must be trimmed and the first image taken.
    void detailFromElementAndSearchRecord()
    {
        TestSupport::Sandbox sandbox(QStringLiteral("http://content.test"));
        QDomDocument doc;
        QVERIFY(doc.setContent(QByteArray(R"(<shop id="3"><name>Bar &amp;#038; Co</name>
            <short_desc>Coffee</short_desc><phone>0123</phone><website>bar.test</website>
            <description>&lt;b&gt;Good&lt;/b&gt;</description><placeholder> S15a </placeholder>
            <logo>http://content.test/up/Caff’e Bar/logo.png</logo>
            <image>http://content.test/up/one.jpg</image><image>http://content.test/up/two.jpg</image></shop>)")));
        const QVariant element = QVariant::fromValue(ContentElement(doc.documentElement()));
        const QVariantMap search = {
            {QStringLiteral("name"), QStringLiteral("Bar &#038; Co")},
            {QStringLiteral("short_desc"), QStringLiteral("Coffee")},
            {QStringLiteral("phone"), QStringLiteral("0123")},
            {QStringLiteral("website"), QStringLiteral("bar.test")},
            {QStringLiteral("description"), QStringLiteral("<b>Good</b>")},
            {QStringLiteral("placeholder"), QStringLiteral("S15a")},
            {QStringLiteral("logo"), QString::fromUtf8("http://content.test/up/Caff’e Bar/logo.png")},
            {QStringLiteral("image"), QVariantList{QStringLiteral("http://content.test/up/one.jpg")}},
        };
        SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
        for (const bool online : {true, false}) {
            StoreDetail a;
            StoreDetail b;
            a.show(element, online);
            b.show(search, online);
            // Each name must be an existing property: property() returns an invalid QVariant for
            // an unknown one, and two of those compare equal, so a misspelling would pass
            // unnoticed.
            for (const char *property : {"name", "shortDescription", "phone", "floorLabel", "website",
                                         "description", "logoSource", "pictureSource", "code"})
                QCOMPARE(a.property(property), b.property(property));
            QCOMPARE(a.name(), QStringLiteral("Bar & Co")); // the reference read as what it stands for
            QCOMPARE(a.description(), QStringLiteral("<b>Good</b>")); // HTML, decoded when drawn
            QCOMPARE(a.floorLabel(), QStringLiteral("Second Floor"));
            QCOMPARE(a.code(), QStringLiteral("S15a"));
        }
        SessionManager::instance()->setSessionLanguage(QStringLiteral("ita"));
        StoreDetail detail;
        detail.show(element, true);
        // The typographic apostrophe is encoded as its three UTF-8 bytes and the blank as %20, so
        // a raw link from the feed becomes a valid URL.
        QCOMPARE(detail.logoSource().toEncoded(),
                 QByteArray("http://content.test/up/Caff%E2%80%99e%20Bar/logo.png"));
        QCOMPARE(detail.pictureSource(), QUrl(QStringLiteral("http://content.test/up/one.jpg")));
        // Offline, with no packaged copy of the pictures: nothing to load.
        detail.show(element, false);
        QVERIFY(detail.logoSource().isEmpty());
        QVERIFY(detail.pictureSource().isEmpty());

        // Reuses the object that has just shown a store, so fields left over from it would be
        // caught. The floor stays empty even though the P of "P12" would otherwise give the first
        // floor.
        detail.showNextOpening(QStringLiteral(" P 12 "));
        QCOMPARE(detail.name(), QStringLiteral("Prossima Apertura"));
        QCOMPARE(detail.code(), QStringLiteral("P12"));
        for (const char *property : {"shortDescription", "phone", "floorLabel", "website", "description"})
            QVERIFY(detail.property(property).toString().isEmpty());
        QVERIFY(detail.logoSource().isEmpty());
        QVERIFY(detail.pictureSource().isEmpty());
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDirectoryRules)
#include "tst_directory_rules.moc"
