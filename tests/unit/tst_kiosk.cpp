// Kiosk use: the idle watch on the fake clock, the way back to the start through Main, links shown
// as codes instead of opened, the QR code itself and the kiosk settings.
#include "TestSupport.h"
#include "app/Settings.h"
#include "navigation/Main.h"
#include "platform/Clock.h"
#include "platform/IdleWatch.h"
#include "platform/LinkOpener.h"
#include "platform/QrCode.h"
#include "session/SessionManager.h"
#include "storage/KeyValueStore.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

// A timer that fires only when the test says so, and tells what it was asked to wait.
class FakeTimer : public OneShotTimer
{
public:
    void start(int ms) override { waits << ms; m_active = true; }
    void stop() override { m_active = false; }
    [[nodiscard]] bool isActive() const override { return m_active; }
    void fire() { m_active = false; emit timeout(); }
    QList<int> waits;

private:
    bool m_active = false;
};

class TestKiosk : public QObject
{
    Q_OBJECT
    qint64 m_now = 1'000'000;
    std::unique_ptr<TestSupport::Sandbox> m_sandbox;

private slots:
    void init()
    {
        m_sandbox = std::make_unique<TestSupport::Sandbox>();
        Clock::setSource([this] { return m_now; });
    }
    void cleanup()
    {
        Clock::setSource({});
        LinkOpener::instance()->setKiosk(false);
        LinkOpener::instance()->setHandler({});
    }

    // Times in seconds from the start: when input comes and when the timer fires. Once idle, the
    // watch waits for input before it counts again.
    void idleWatch_data()
    {
        QTest::addColumn<QList<int>>("inputs");
        QTest::addColumn<QList<int>>("fires");
        QTest::addColumn<QList<int>>("waits"); // what the timer is asked to wait, in seconds
        QTest::addColumn<int>("idles");
        QTest::newRow("left alone") << QList<int>{} << QList<int>{90} << QList<int>{90} << 1;
        QTest::newRow("a touch on the way") << QList<int>{60} << QList<int>{90, 150} << QList<int>{90, 60} << 1;
        QTest::newRow("touches keep it awake") << QList<int>{60, 100, 170}
                                               << QList<int>{90, 150, 190} << QList<int>{90, 60, 40, 70} << 0;
    }
    void idleWatch()
    {
        QFETCH(QList<int>, inputs);
        QFETCH(QList<int>, fires);
        QFETCH(QList<int>, waits);
        QFETCH(int, idles);
        const qint64 start = m_now;
        auto timer = std::make_unique<FakeTimer>();
        FakeTimer *t = timer.get();
        IdleWatch watch(90'000, std::move(timer));
        QSignalSpy idle(&watch, &IdleWatch::idle);
        QObject target;
        for (int at : fires) {
            for (int input : inputs) {
                if (input <= at && input > (m_now - start) / 1000) {
                    m_now = start + input * 1000LL;
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
                    watch.eventFilter(&target, &key); // every kind of input counts alike
                }
            }
            m_now = start + at * 1000LL;
            QVERIFY(t->isActive());
            t->fire();
        }
        QList<int> asked;
        for (int ms : t->waits)
            asked << ms / 1000;
        QCOMPARE(asked, waits);
        QCOMPARE(idle.size(), idles);
        QCOMPARE(t->isActive(), idles == 0);
        // After idle, the next touch starts a fresh wait.
        if (idles > 0) {
            watch.noteInput();
            QVERIFY(t->isActive());
            QCOMPARE(t->waits.last(), 90'000);
        }
    }

    // Back to home in the stored language, with everything typed cleared; not on the language screen.
    void idleResetGoesHome()
    {
        KeyValueStore(Settings::folders().config, SessionManager::STORE).setValue(SessionManager::KEY_LANGUAGE, QStringLiteral("ita"));
        Main main;
        QSignalSpy cleared(&main, &Main::inputCleared);
        QSignalSpy shown(&main, &Main::showRequested);
        main.start();
        main.languageChange(QStringLiteral("eng"));
        main.showScreen(QStringLiteral("searchShops"));
        main.menuButton();
        QVERIFY(!main.buttonsVisible());
        main.idleReset();
        QCOMPARE(main.activeScreen(), QStringLiteral("home"));
        QCOMPARE(shown.last().at(1).toInt(), int(Main::NoSlide));
        QCOMPARE(SessionManager::instance()->language(), QStringLiteral("ita"));
        QVERIFY(main.buttonsVisible());
        QCOMPARE(cleared.size(), 1);

        KeyValueStore(Settings::folders().config, SessionManager::STORE).remove(SessionManager::KEY_LANGUAGE);
        SessionManager::resetInstance();
        Main first;
        QSignalSpy firstCleared(&first, &Main::inputCleared);
        first.start();
        first.idleReset();
        QCOMPARE(first.activeScreen(), QStringLiteral("language"));
        QCOMPARE(firstCleared.size(), 0);
    }

    // A kiosk opens nothing: an allowed link becomes a code, a refused one stays refused.
    void kioskShowsLinksAsCodes_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("code");
        QTest::newRow("web page") << " https://shop.example/caff%C3%A8?x=1" << "https://shop.example/caff%C3%A8?x=1";
        QTest::newRow("call") << "tel:+39021" << "tel:+39021";
        QTest::newRow("local file") << "file:///etc/passwd" << "";
        QTest::newRow("script") << "javascript:alert(1)" << "";
    }
    void kioskShowsLinksAsCodes()
    {
        QFETCH(QString, link);
        QFETCH(QString, code);
        LinkOpener *opener = LinkOpener::instance();
        QList<QUrl> opened;
        opener->setHandler([&opened](const QUrl &url) { opened << url; });
        opener->setKiosk(true);
        QSignalSpy codes(opener, &LinkOpener::shownAsCode);
        QCOMPARE(opener->open(link), !code.isEmpty());
        QVERIFY(opened.isEmpty());
        QCOMPARE(codes.size(), code.isEmpty() ? 0 : 1);
        if (!code.isEmpty())
            QCOMPARE(codes.first().first().toString(), code);
    }

    void qrCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("link") << "http://www.sartorialumen.example" << true;
        QTest::newRow("non-Latin text") << "https://shop.example/caff\u00e8" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("beyond the largest code") << QString(4000, QLatin1Char('a')) << false;
    }
    void qrCode()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const QImage image = QrCode::modules(text);
        QCOMPARE(!image.isNull(), valid);
        if (!valid)
            return;
        // Versions 1-40 have 21 + 4(v-1) modules, plus four of quiet zone on each side.
        QCOMPARE(image.width(), image.height());
        QCOMPARE((image.width() - 8 - 21) % 4, 0);
        // Quiet zone white, the finder pattern's corner black.
        QCOMPARE(image.pixelIndex(0, 0), 0);
        QCOMPARE(image.pixelIndex(4, 4), 1);
    }

    void settings_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("kiosk");
        QTest::addColumn<int>("seconds");
        QTest::newRow("defaults") << QStringList{} << false << 90;
        QTest::newRow("kiosk") << QStringList{"--kiosk"} << true << 90;
        QTest::newRow("kiosk with its time") << QStringList{"--kiosk", "--idle-timeout", "30"} << true << 30;
        QTest::newRow("time with =") << QStringList{"--idle-timeout=45"} << false << 45;
        QTest::newRow("not a number") << QStringList{"--idle-timeout", "soon"} << false << 90;
        QTest::newRow("zero") << QStringList{"--idle-timeout", "0"} << false << 90;
        QTest::newRow("negative") << QStringList{"--idle-timeout=-5"} << false << 90;
    }
    void settings()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, kiosk);
        QFETCH(int, seconds);
        Settings::load(arguments);
        QCOMPARE(Settings::kiosk(), kiosk);
        QCOMPARE(Settings::idleTimeoutSeconds(), seconds);
        Settings::set(m_sandbox->values);
    }
};

QTEST_MAIN(TestKiosk)
#include "tst_kiosk.moc"
