// Links handed from a second start to the running app over the user's local socket.
#include "platform/LinkForwarder.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestLinkForwarder : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    [[nodiscard]] QString name(const char *tag) const { return m_dir.filePath(QString::fromLatin1(tag)); }

private slots:
    void forwardsOneLinePerConnection_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("received");
        QTest::newRow("route") << "vendolo://route?from=P1&to=S15a" << "vendolo://route?from=P1&to=S15a";
        QTest::newRow("a second line is not a second link") << "vendolo://news\nvendolo://floor/1"
                                                            << "vendolo://news vendolo://floor/1";
        QTest::newRow("non-Latin text") << "vendolo://store/caff\u00e8" << "vendolo://store/caff\u00e8";
    }
    void forwardsOneLinePerConnection()
    {
        QFETCH(QString, link);
        QFETCH(QString, received);
        LinkForwarder app;
        QVERIFY(app.listen(name("a")));
        QSignalSpy links(&app, &LinkForwarder::linkReceived);
        QVERIFY(LinkForwarder::forward(name("a"), link));
        QVERIFY(links.wait());
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.first().first().toString(), received);
    }

    void noAppRunning()
    {
        QVERIFY(!LinkForwarder::forward(name("none"), QStringLiteral("vendolo://news"), 200));
    }

    // A second app does not take the socket from the first; a socket left by a crash is taken over.
    void oneListenerPerName()
    {
        LinkForwarder first;
        QVERIFY(first.listen(name("b")));
        LinkForwarder second;
        QVERIFY(!second.listen(name("b")));
        {
            QFile stale(name("c"));
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        LinkForwarder third;
        QVERIFY(third.listen(name("c")));
    }

    // Bytes without an end of line are not kept beyond the cap: the connection is closed, no link.
    void endlessInputIsCut()
    {
        LinkForwarder app;
        QVERIFY(app.listen(name("d")));
        QSignalSpy links(&app, &LinkForwarder::linkReceived);
        QLocalSocket socket;
        socket.connectToServer(name("d"));
        QVERIFY(socket.waitForConnected(1000));
        QSignalSpy closed(&socket, &QLocalSocket::disconnected);
        socket.write(QByteArray(4 * LinkForwarder::MAX_BYTES, 'a'));
        QVERIFY(closed.wait());
        QCOMPARE(links.size(), 0);
    }

    void socketNameKeepsToTheStorageDirectory()
    {
        QCOMPARE(LinkForwarder::socketName(QStringLiteral("/a/b/")), LinkForwarder::socketName(QStringLiteral("/a/b")));
        QVERIFY(LinkForwarder::socketName(QStringLiteral("/a/b")) != LinkForwarder::socketName(QStringLiteral("/a/c")));
    }
};

QTEST_MAIN(TestLinkForwarder)
#include "tst_link_forwarder.moc"
