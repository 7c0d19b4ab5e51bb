// Links handed from a second start to the running app over the user's local socket.
#include "platform/LinkForwarder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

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

    // Only the user reaches the socket: in a folder closed to others as it lies, elsewhere by its own
    // permissions.
    void theSocketIsTheUsersOwn()
    {
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("shared")));
        const QString shared = m_dir.filePath(QStringLiteral("shared"));
        QVERIFY(QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QVERIFY(!(QFileInfo(m_dir.path()).permissions() & others));
        for (const QString &socket : {name("private"), shared + QStringLiteral("/s")}) {
            LinkForwarder app;
            QVERIFY(app.listen(socket));
            QSignalSpy links(&app, &LinkForwarder::linkReceived);
            QVERIFY(LinkForwarder::forward(socket, QStringLiteral("vendolo://news")));
            QVERIFY(links.wait());
            if (socket.startsWith(shared))
                QVERIFY2(!(QFileInfo(socket).permissions() & others), qPrintable(socket));
        }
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

    // A start with no link only asks for the app: it comes to the front, no link is opened.
    void aStartWithoutALinkBringsTheAppForward()
    {
        LinkForwarder app;
        QVERIFY(app.listen(name("f")));
        QSignalSpy links(&app, &LinkForwarder::linkReceived);
        QSignalSpy asked(&app, &LinkForwarder::activationRequested);
        QVERIFY(LinkForwarder::forward(name("f"), QString()));
        QVERIFY(asked.wait());
        QCOMPARE(links.size(), 0);
        QVERIFY(LinkForwarder::forward(name("f"), QStringLiteral("vendolo://news")));
        QVERIFY(asked.wait());
        QCOMPARE(links.size(), 1);
    }

    // Connections that never send their line are closed after a short time, and no more than a few
    // are open at once: a start that comes while others idle is still heard.
    void idleConnectionsAreBounded()
    {
        LinkForwarder app;
        QVERIFY(app.listen(name("e")));
        QSignalSpy links(&app, &LinkForwarder::linkReceived);
        std::vector<std::unique_ptr<QLocalSocket>> idle;
        for (int i = 0; i < 4 * LinkForwarder::MAX_CONNECTIONS; ++i) {
            idle.push_back(std::make_unique<QLocalSocket>());
            idle.back()->connectToServer(name("e"));
            QVERIFY(idle.back()->waitForConnected(1000));
        }
        QTRY_COMPARE(app.openConnections(), LinkForwarder::MAX_CONNECTIONS);
        QVERIFY(LinkForwarder::forward(name("e"), QStringLiteral("vendolo://news")));
        QVERIFY(links.wait());
        QCOMPARE(links.first().first().toString(), QStringLiteral("vendolo://news"));
        QVERIFY(app.openConnections() <= LinkForwarder::MAX_CONNECTIONS);
        QTRY_COMPARE_WITH_TIMEOUT(app.openConnections(), 0, 3 * LinkForwarder::CONNECTION_TIMEOUT_MS);
        for (const auto &socket : idle)
            QTRY_COMPARE(socket->state(), QLocalSocket::UnconnectedState);
    }

    void socketNameKeepsToTheStorageDirectory()
    {
        QCOMPARE(LinkForwarder::socketName(QStringLiteral("/a/b/")), LinkForwarder::socketName(QStringLiteral("/a/b")));
        QVERIFY(LinkForwarder::socketName(QStringLiteral("/a/b")) != LinkForwarder::socketName(QStringLiteral("/a/c")));
    }
};

QTEST_MAIN(TestLinkForwarder)
#include "tst_link_forwarder.moc"
