// Server markup shown as simple HTML keeps its text, its links and the tags the text renderer
// draws with; no input, however it is pieced together, comes out holding a picture tag, and every
// "&" the renderer would take for the start of a reference it does not know is written as text.
#include "content/ServerHtml.h"

#include <QRegularExpression>
#include <QTest>

class TestServerHtml : public QObject
{
    Q_OBJECT

private slots:
    void shown_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain text") << "Scarpe e borse" << "Scarpe e borse";
        QTest::newRow("text and links kept") << "<b>Orari</b><br><a href=\"https://x.example/\">sito</a>"
                                             << "<b>Orari</b><br><a href=\"https://x.example/\">sito</a>";
        QTest::newRow("news content") << "Uno.<br/><br/><a href='https://x.example/a?b=1&amp;c=2'>Tutti</a>"
                                      << "Uno.<br><br><a href=\"https://x.example/a?b=1&c=2\">Tutti</a>";
        QTest::newRow("font kept, event handler dropped")
            << "<FONT color='#7E1325' size=\"+2\" onclick=x>t</FONT>" << "<font color=\"#7E1325\" size=\"+2\">t</font>";
        QTest::newRow("attribute value that is not one") << "<font color='red\"><img src=x'>t</font>"
                                                         << "<font>t</font>";
        QTest::newRow("quote in a link") << "<a href='https://x.example/\"><img src=x>'>t</a>"
                                         << "<a href=\"https://x.example/%22%3E%3Cimg%20src=x%3E\">t</a>";
        QTest::newRow("local file") << "a<img src=\"file:///etc/shadow\">b" << "ab";
        QTest::newRow("huge, self-closed") << "a<img width=60000 height=60000 src='x.png'/>b" << "ab";
        QTest::newRow("capitals and spaces") << "a< IMG SRC=\"X.PNG\" >b" << "ab";
        QTest::newRow("quoted >") << "a<img alt=\"1 > 0\" src=\"x.png\">b" << "ab";
        QTest::newRow("left open at the end") << "a<img src=\"file:///x.png\"" << "a&lt;img src=\"file:///x.png\"";
        QTest::newRow("several") << "<img src=1><p>t</p><img src=2>" << "<p>t</p>";
        QTest::newRow("other tags dropped") << "<div><span>t</span><script>x</script></div>" << "tx";
        QTest::newRow("comment dropped") << "a<!-- <img src=x> -->b" << "ab";
        QTest::newRow("word that is not a tag") << "imgur <imagine>" << "imgur ";
        QTest::newRow("a < that opens nothing") << "1 < 2 > 0" << "1 &lt; 2 &gt; 0";
        // The pieces left around a removed tag do not make one: the filter cannot be undone by itself.
        QTest::newRow("nested in a tag") << "<i<img>mg src=\"file:///x.png\">" << "&lt;img src=\"file:///x.png\"&gt;";
        QTest::newRow("nested twice") << "<<img>i<img>mg src=x>" << "&lt;img src=x&gt;";
        QTest::newRow("nested in a comment") << "<!<!-- -->-- --><img src=x>" << "&lt;!-- --&gt;";
        QTest::newRow("written as references") << "&lt;img src=x&gt;" << "&lt;img src=x&gt;";
        QTest::newRow("numeric references") << "&#60;img src=x&#x3E;" << "&lt;img src=x&gt;";
        // A bare "&" is text; known references are read; others the renderer does not know are
        // turned into their characters.
        QTest::newRow("H&M") << "H&M" << "H&amp;M";
        QTest::newRow("AT&T") << "AT&T" << "AT&amp;T";
        QTest::newRow("x&y, upper") << "X&Y" << "X&amp;Y";
        QTest::newRow("& and a blank") << "Casa & Cucina" << "Casa &amp; Cucina";
        QTest::newRow("known references") << "a&amp;b &quot;c&quot; d&nbsp;e" << QString::fromUtf8("a&amp;b \"c\" d\u00a0e");
        QTest::newRow("literal &#038;") << "CASA &#038; CUCINA" << "CASA &amp; CUCINA";
        QTest::newRow("euro") << "8,00 &#8364;" << QString::fromUtf8("8,00 €");
        QTest::newRow("unknown name") << "&euro; &bogus" << "&amp;euro; &amp;bogus";
        QTest::newRow("reference out of range") << "&#0; &#xD800; &#99999999;" << "&amp;#0; &amp;#xD800; &amp;#99999999;";
    }
    void shown()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        QCOMPARE(ServerHtml::styled(html), shown);
    }

    // Whatever goes in, what comes out is read the same way a second time: nothing is left for a
    // later pass to turn into a tag, and a "<" in it opens only a kept tag.
    void outputIsStable_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("nested") << "<i<img>mg src=x><<b>img>";
        QTest::newRow("references") << "&amp;lt;img&amp;gt; &#38;#60;img";
        QTest::newRow("mixed") << "<a href=x>H&M</a> < IMG<p>&#x3c;img";
        // A link whose reference is made whole by a dropped control character, or left by reading
        // one: the next reading must not take it as a reference again.
        QTest::newRow("link, control inside a reference") << QStringLiteral("<a href=&a") + QChar(0) + QStringLiteral("mp;>x</a>");
        QTest::newRow("link, a reference read twice") << "<a href=\"?a=1&amp;amp;b=2\">x</a>";
    }
    void outputIsStable()
    {
        QFETCH(QString, html);
        const QString once = ServerHtml::styled(html);
        QCOMPARE(ServerHtml::styled(once), once);
        static const QRegularExpression image(QStringLiteral("<\\s*/?\\s*img"), QRegularExpression::CaseInsensitiveOption);
        QVERIFY(!once.contains(image));
    }
};

QTEST_GUILESS_MAIN(TestServerHtml)
#include "tst_serverhtml.moc"
