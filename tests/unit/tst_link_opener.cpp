// Which links leave the app: web pages, calls and mails only, whoever asks.
#include "platform/LinkOpener.h"

#include <QTest>

// Hands each row's text to the shared LinkOpener with a handler that collects URLs in a list, so
// nothing is really opened. A row then states whether open() accepts the text, and the list has to
// agree with that answer.
class TestLinkOpener : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row. The handler set in links() refers to a list local to
    // that row, so it must not stay in use.
    void cleanup() { LinkOpener::resetInstance(); }

    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web page") << "http://www.example.com/a?b=1" << true;
        QTest::newRow("secure web page") << "https://example.com" << true;
        QTest::newRow("scheme in capitals") << "HTTPS://example.com" << true;
        QTest::newRow("blanks around") << "  https://example.com  " << true;
        QTest::newRow("call") << "tel:+390212345678" << true;
        QTest::newRow("mail") << "mailto:info@example.com" << true;
        QTest::newRow("web without host") << "http:///etc/passwd" << false;
        QTest::newRow("call without number") << "tel:" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("share") << "smb://10.0.0.1/share" << false;
        QTest::newRow("intent") << "intent://scan/#Intent;scheme=zxing;end" << false;
        QTest::newRow("relative") << "/stores/T12" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("empty") << "" << false;
    }
    void links()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        QList<QUrl> handed;
        LinkOpener::instance()->setHandler([&handed](const QUrl &url) { handed.append(url); });
        QCOMPARE(LinkOpener::instance()->open(link), opened);
        // A refused link must not reach the handler, and an accepted one must reach it exactly
        // once.
        QCOMPARE(handed.size(), opened ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestLinkOpener)
#include "tst_link_opener.moc"
