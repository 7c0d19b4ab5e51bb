// Server markup shown as simple HTML keeps its text and links and loses every picture tag.
#include "content/ServerHtml.h"

#include <QTest>

class TestServerHtml : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreTakenOut_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no markup") << "Scarpe & borse" << "Scarpe & borse";
        QTest::newRow("text and links kept") << "<b>Orari</b><br><a href=\"https://x.example/\">sito</a>"
                                             << "<b>Orari</b><br><a href=\"https://x.example/\">sito</a>";
        QTest::newRow("local file") << "a<img src=\"file:///etc/shadow\">b" << "ab";
        QTest::newRow("huge, self-closed") << "a<img width=60000 height=60000 src='x.png'/>b" << "ab";
        QTest::newRow("capitals and spaces") << "a< IMG SRC=\"X.PNG\" >b" << "ab";
        QTest::newRow("quoted >") << "a<img alt=\"1 > 0\" src=\"x.png\">b" << "ab";
        QTest::newRow("left open at the end") << "a<img src=\"file:///x.png\"" << "a";
        QTest::newRow("several") << "<img src=1><p>t</p><img src=2>" << "<p>t</p>";
        QTest::newRow("word that is not a tag") << "imgur <imagine>" << "imgur <imagine>";
    }
    void picturesAreTakenOut()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        QCOMPARE(ServerHtml::styled(html), shown);
    }
};

QTEST_GUILESS_MAIN(TestServerHtml)
#include "tst_serverhtml.moc"
