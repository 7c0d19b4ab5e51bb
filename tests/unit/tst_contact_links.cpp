// The links behind the detail screens' phone and website rows.
#include "directory/ContactLinks.h"
#include "directory/StoreDetail.h"
#include "platform/LinkOpener.h"

#include <QTest>
#include <QUrl>

// Checks how free-text phone numbers and websites become links, first through ContactLinks
// directly and then through a StoreDetail filled from a map. Qt Test runs phone() and website()
// once per row of the matching _data() table, and an empty expected link means the text must be
// refused. The last test shows one detail twice, so it also covers the change from a store to a
// unit without one.
class TestContactLinks : public QObject
{
    Q_OBJECT
private slots:
    void phone_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("link");
        QTest::newRow("blanks") << "0375 551 839" << "tel:0375551839";
        // The plus survives because it is the first character once the outer blanks are gone;
        // inner blanks and the hyphen are dropped.
        QTest::newRow("international, leading + kept") << " +39 02 555-1234 " << "tel:+39025551234";
        QTest::newRow("brackets, dots, slash") << "(02) 555.12/34" << "tel:025551234";
        // The international prefix 00 is not rewritten as a plus.
        QTest::newRow("double zero stays digits") << "0039 02 1" << "tel:0039021";
        QTest::newRow("+ not at the start") << "02 +555" << "";
        QTest::newRow("letters") << "02 555 CALL" << "";
        QTest::newRow("a second link smuggled in") << "02;tel:1" << "";
        QTest::newRow("no digits") << "+ - ()" << "";
        QTest::newRow("empty") << "" << "";
        // 21 digits must give no link, even though each character is valid.
        QTest::newRow("too many digits") << QString(21, QLatin1Char('1')) << "";
    }
    void phone()
    {
        QFETCH(QString, phone);
        QFETCH(QString, link);
        QCOMPARE(ContactLinks::phoneLink(phone), link);
        // Refused rows have no link to open; each link produced must also pass LinkOpener's own
        // check.
        if (!link.isEmpty())
            QVERIFY(LinkOpener::isAllowed(QUrl(link)));
    }

    void website_data()
    {
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("link");
        QTest::newRow("bare host") << "www.sartorialumen.example" << "http://www.sartorialumen.example";
        // Parsed as it stands, the text before the colon could be taken for a scheme, yet the row
        // expects a host and port.
        QTest::newRow("bare host with path and port") << "shop.example:8080/it/" << "http://shop.example:8080/it/";
        QTest::newRow("http kept") << "http://shop.example/a?b=1" << "http://shop.example/a?b=1";
        // Scheme and host come back in lower case.
        QTest::newRow("https kept, blanks trimmed") << "  HTTPS://Shop.example  " << "https://shop.example";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("local file") << "file:///etc/passwd" << "";
        QTest::newRow("other scheme") << "ftp://shop.example" << "";
        QTest::newRow("mail address is not a site") << "mailto:info@shop.example" << "";
        QTest::newRow("user in the host") << "http://me@shop.example" << "";
        QTest::newRow("blank inside") << "www.shop .example" << "";
        QTest::newRow("no dot") << "shop" << "";
        QTest::newRow("no host") << "http://" << "";
        QTest::newRow("empty") << "" << "";
    }
    void website()
    {
        QFETCH(QString, website);
        QFETCH(QString, link);
        QCOMPARE(ContactLinks::websiteLink(website), link);
    }

    // The rows read as before; the links sit beside them, and a unit without a store has none.
    void detailCarriesTheLinks()
    {
        StoreDetail detail;
        detail.show(QVariantMap{{"phone", "+39 02 1"}, {"website", "www.a.example"}, {"placeholder", "T1"}}, false);
        QCOMPARE(detail.phone(), QStringLiteral("+39 02 1"));
        QCOMPARE(detail.website(), QStringLiteral("www.a.example"));
        QCOMPARE(detail.phoneLink(), QStringLiteral("tel:+39021"));
        QCOMPARE(detail.websiteLink(), QStringLiteral("http://www.a.example"));
        // Same detail object and code T1: the links of the store shown before must not linger.
        detail.showNextOpening(QStringLiteral("T1"));
        QVERIFY(detail.phoneLink().isEmpty());
        QVERIFY(detail.websiteLink().isEmpty());
    }
};

QTEST_MAIN(TestContactLinks)
#include "tst_contact_links.moc"
