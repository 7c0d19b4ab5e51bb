// The session against the dev content server: reachability up, down and back, one monitor for the
// run, and the stored language across a restart of the process.
#include "session/ConnectivityMonitor.h"
#include "ContentServer.h"
#include "TestSupport.h"
#include "session/SessionManager.h"
#include "session/Translations.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {
// Holds the text of captured "vendolo.session" debug messages, which the tests read to see what
// the session reported. Since init() empties it before each test function, a line left by an
// earlier one can't satisfy a later check.
QStringList s_debugLines;
QtMessageHandler s_previous = nullptr;
// Takes debug messages of one category out of the normal flow and stores their text. Everything
// else goes on to the handler that was installed before, so warnings and test output still show
// up.
void recordDebug(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "vendolo.session") == 0)
        s_debugLines << message;
    else if (s_previous)
        s_previous(type, context, message);
}
} // namespace

// The tests run in the order of declaration and share one SessionManager instance.
// followsTheServer() comes first because it expects a session that has not yet reported a
// connection. Tests that need a new instance call resetInstance() themselves.
class TestSession : public QObject
{
    Q_OBJECT
    QTemporaryDir m_content;

    // Shortens the polling interval to 50 so that the fault loops don't wait for the regular one.
    // It is called only after the regular interval has been compared with POLL_INTERVAL.
    static void pollFast()
    {
        SessionManager::instance()->monitor()->setPollInterval(50);
        SessionManager::instance()->monitor()->start();
    }

private slots:
    void initTestCase()
    {
        // A category whose debug output is off never reaches the message handler, so the filter
        // has to enable it for s_debugLines to fill.
        QLoggingCategory::setFilterRules(QStringLiteral("vendolo.session.debug=true"));
        s_previous = qInstallMessageHandler(recordDebug);
    }
    void init() { s_debugLines.clear(); }

    void followsTheServer()
    {
        ContentServer server(m_content.path());
        QVERIFY(server.start() != 0);
        TestSupport::Sandbox sandbox(server.origin());
        SessionManager *session = SessionManager::instance();
        QVERIFY(!session->hasConnection());
        session->checkInternetConnection();
        QCOMPARE(session->monitor()->pollInterval(), SessionManager::POLL_INTERVAL);
        // Before the first report the session is offline, even with the server up.
        QVERIFY(!session->hasConnection());
        // The event loop runs inside this wait. Up to here the test function has not returned to
        // it, so no network answer could have changed the state.
        QTRY_VERIFY_WITH_TIMEOUT(session->hasConnection(), 5000);
        QVERIFY(s_debugLines.contains(QStringLiteral("connection ok")));
        QVERIFY(server.requestCount(QStringLiteral("/")) >= 1);

        pollFast();
        // Any HTTP answer is an answer: plain static hosts answer HEAD / with 404 or 403.
        for (const char *status : {"404", "403", "503"}) {
            server.setFault(QStringLiteral("/"), QString::fromLatin1(status));
            const int before = server.requestCount(QStringLiteral("/"));
            // The session is already online, so the check below would pass without any new poll.
            // Waiting for two more requests shows that polls really met this status, and leaves
            // time for the first answer to be handled.
            QTRY_VERIFY_WITH_TIMEOUT(server.requestCount(QStringLiteral("/")) >= before + 2, 5000);
            QVERIFY2(session->hasConnection(), status);
        }
        // No answer at all, or none in time, is offline.
        for (const char *fault : {"drop", "delay:6000"}) {
            server.clearFaults();
            // Each fault has to start from an online session. Otherwise the offline state left by
            // "drop" would satisfy the wait for "delay:6000" before that fault had any effect.
            QTRY_VERIFY_WITH_TIMEOUT(session->hasConnection(), 5000);
            server.setFault(QStringLiteral("/"), QString::fromLatin1(fault));
            QTRY_VERIFY_WITH_TIMEOUT(!session->hasConnection(), 10000);
        }
        QVERIFY(s_debugLines.contains(QStringLiteral("connection ko")));
    }

    void noServerMeansOffline()
    {
        // A loopback port that was free a moment ago: nothing answers there.
        QTcpServer probe;
        // Without a port argument, listen() takes one that the system picks as free. Closing the
        // probe afterwards gives it up again.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        TestSupport::Sandbox sandbox(origin);
        SessionManager::instance()->checkInternetConnection();
        // Waits for the message and not for the flag: the session may already be offline from the
        // test before, and then the flag alone would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(s_debugLines.contains(QStringLiteral("connection ko")), 5000);
        QVERIFY(!SessionManager::instance()->hasConnection());
    }

    void aSecondCheckReusesTheMonitor()
    {
        TestSupport::Sandbox sandbox;
        SessionManager *session = SessionManager::instance();
        session->checkInternetConnection();
        ConnectivityMonitor *monitor = session->monitor();
        // Stops polling, so that the second check starts from a stopped monitor that it could be
        // tempted to replace.
        monitor->stop();
        session->checkInternetConnection();
        QCOMPARE(session->monitor(), monitor);
        QCOMPARE(session->findChildren<ConnectivityMonitor *>().size(), 1);
        // The second check may have set the monitor going again. With it stopped, no poll adds a
        // line between the clear and the comparison below.
        monitor->stop();
        s_debugLines.clear();
        // The signal is emitted by hand. If the second check had connected another handler, the
        // list would hold "connection ok" twice.
        emit monitor->status(ConnectivityMonitor::AVAILABLE);
        QCOMPARE(s_debugLines, QStringList{QStringLiteral("connection ok")}); // one handler only
        QVERIFY(session->hasConnection());
        emit monitor->status(QStringLiteral("Service.unavailable"));
        QVERIFY(!session->hasConnection());
    }

    // The catalogue is installed before languageChanged reaches anyone, and only for "ita".
    void textsFollowTheSessionLanguage()
    {
        SessionManager::resetInstance();
        SessionManager *session = SessionManager::instance();
        const auto *translations = session->findChild<Translations *>();
        QVERIFY(translations);
        QVERIFY(translations->italianInstalled());
        QList<bool> seen;
        // Samples the state from inside the signal. If the catalogue were switched after the
        // emission, "eng" would record true, the state before the change.
        connect(session, &SessionManager::languageChanged, this,
                [&] { seen << translations->italianInstalled(); });
        for (const char *code : {"eng", "ita", "deu", ""})
            session->setSessionLanguage(QString::fromLatin1(code));
        // Four entries for four calls: each code differs from the one before, so each change is
        // announced once.
        QCOMPARE(seen, (QList<bool>{false, true, false, false}));
        SessionManager::resetInstance();
    }

    void languageSurvivesARestart()
    {
        TestSupport::Sandbox sandbox;
        // getLanguage() gives the stored choice, empty in a new sandbox, while language() gives
        // the one in use, which falls back to "ita".
        QCOMPARE(SessionManager::instance()->getLanguage(), QString());
        QCOMPARE(SessionManager::instance()->language(), QStringLiteral("ita"));
        // Another process stores English, as the language screen does, and ends.
        QProcess child;
        // Starts this same executable again; main() sees the option and writes to the sandbox's
        // directory. The value can therefore reach this process only through storage.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--store-language"), QStringLiteral("eng"), sandbox.storage.path()});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        // The present instance began before the child wrote its value. A new one has to read the
        // storage again.
        SessionManager::resetInstance();
        QCOMPARE(SessionManager::instance()->getLanguage(), QStringLiteral("eng"));
        QCOMPARE(SessionManager::instance()->language(), QStringLiteral("eng"));
        // The header toggle changes this run only.
        SessionManager::instance()->setSessionLanguage(QStringLiteral("ita"));
        // Drops the "ita" set for this run; the stored "eng" must still be there.
        SessionManager::resetInstance();
        QCOMPARE(SessionManager::instance()->getLanguage(), QStringLiteral("eng"));
    }
};

// Has its own main() because the program plays two parts: the test run, and the short-lived child
// that languageSurvivesARestart() starts.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Four arguments: the program, the option, the language code and the storage directory.
    if (args.size() == 4 && args.at(1) == QLatin1String("--store-language")) {
        Settings::Values v = Settings::defaults();
        v.storageDir = args.at(3);
        // Has to come before the first SessionManager::instance(), so that the session finds the
        // given directory in the settings.
        Settings::set(v);
        SessionManager::instance()->setLanguage(args.at(2));
        return 0;
    }
    TestSession test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_session.moc"
