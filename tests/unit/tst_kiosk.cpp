// Kiosk use: the idle watch on the fake clock, the way back to the start through Main, links shown
// as codes instead of opened, the QR code itself and the kiosk settings.
#include "TestSupport.h"
#include "foundation/Settings.h"
#include "navigation/Main.h"
#include "platform/Clock.h"
#include "platform/IdleWatch.h"
#include "platform/LinkOpener.h"
#include "platform/QrCode.h"
#include "plan/FloorPlanController.h"
#include "plan/PlanGeometry.h"
#include "routing/PathFinderController.h"
#include "session/SessionManager.h"
#include "site/MapSite.h"
#include "storage/KeyValueStore.h"

#include <qrencode.h>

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
    // A kiosk standing at `place`.
    void standAt(const QString &place)
    {
        Settings::Values v = m_sandbox->values;
        v.kiosk = true;
        v.kioskLocation = place;
        Settings::set(v);
    }

    void cleanup()
    {
        Settings::set(m_sandbox->values);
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

    // Idle brings the kiosk home in its stored language from any screen, also from one a handed-over
    // link opened while nobody touched it (the wait starts again with the link).
    void idleFromALinkedScreen()
    {
        KeyValueStore(Settings::folders().config, SessionManager::STORE).setValue(SessionManager::KEY_LANGUAGE, QStringLiteral("ita"));
        auto timer = std::make_unique<FakeTimer>();
        FakeTimer *t = timer.get();
        IdleWatch watch(90'000, std::move(timer));
        Main main;
        main.watchIdle(&watch);
        main.start();
        main.languageChange(QStringLiteral("eng"));
        main.showScreen(QStringLiteral("searchShops"));
        m_now += 90'000;
        t->fire();
        QCOMPARE(main.activeScreen(), QStringLiteral("home"));
        QCOMPARE(SessionManager::instance()->language(), QStringLiteral("ita"));
        QVERIFY(!t->isActive()); // idle now: nothing more until something happens
        // A link handed over, no touch: the kiosk shows the news, and goes home after the wait.
        main.languageChange(QStringLiteral("eng"));
        m_now += 500'000;
        QVERIFY(main.openLink(QStringLiteral("vendolo://news")));
        QCOMPARE(main.activeScreen(), QStringLiteral("news"));
        QVERIFY(t->isActive());
        m_now += 60'000;
        t->fire(); // too early: waits the rest
        QCOMPARE(main.activeScreen(), QStringLiteral("news"));
        m_now += 30'000;
        t->fire();
        QCOMPARE(main.activeScreen(), QStringLiteral("home"));
        QCOMPARE(SessionManager::instance()->language(), QStringLiteral("ita"));
    }

    void kioskLocationSetting_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QString>("place");
        QTest::newRow("none") << QStringList{"--kiosk"} << QByteArray() << "";
        QTest::newRow("option") << QStringList{"--kiosk", "--kiosk-location", "T5"} << QByteArray() << "T5";
        QTest::newRow("option with =") << QStringList{"--kiosk", "--kiosk-location= S15a "} << QByteArray() << "S15a";
        QTest::newRow("environment") << QStringList{"--kiosk"} << QByteArray("P1") << "P1";
        QTest::newRow("the option wins") << QStringList{"--kiosk", "--kiosk-location=T5"} << QByteArray("P1") << "T5";
        QTest::newRow("no kiosk, no place") << QStringList{"--kiosk-location", "T5"} << QByteArray() << "";
    }
    void kioskLocationSetting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, environment);
        QFETCH(QString, place);
        if (!environment.isEmpty())
            qputenv("VENDOLO_KIOSK_LOCATION", environment);
        Settings::load(arguments);
        qunsetenv("VENDOLO_KIOSK_LOCATION");
        QCOMPARE(Settings::kioskLocation(), place);
    }

    // "Show on map" on a kiosk with a place asks the route screen for the route from there, and
    // back returns to the detail.
    void showOnMapRoutesFromTheKiosk()
    {
        standAt(QStringLiteral("T5"));
        KeyValueStore(Settings::folders().config, SessionManager::STORE).setValue(SessionManager::KEY_LANGUAGE, QStringLiteral("eng"));
        Main main;
        QSignalSpy shown(&main, &Main::showRequested);
        main.start();
        main.showScreen(QStringLiteral("shopDetail"));
        main.raise(QStringLiteral("shopDetail"), QStringLiteral("mapRequest"), QStringLiteral(" T 12"));
        QCOMPARE(main.activeScreen(), QStringLiteral("pathfinder"));
        QCOMPARE(shown.last().at(2).toString(), QStringLiteral("routeFrom"));
        QCOMPARE(shown.last().at(3).toList(), (QVariantList{"T12", "shop", "T5"}));
        main.backButton();
        QCOMPARE(main.activeScreen(), QStringLiteral("shopDetail"));
    }

    // The route from the kiosk is the route search's own for that pair, cell for cell, on one floor
    // and through the escalator; the code on the screen holds the link to it and nothing else.
    void routeFromTheKiosk_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("mode");
        QTest::newRow("same floor") << "T12" << "0";
        QTest::newRow("two floors") << "P39" << "2";
    }
    void routeFromTheKiosk()
    {
        QFETCH(QString, store);
        QFETCH(QString, mode);
        standAt(QStringLiteral("T5"));
        PathFinderController c;
        c.scene()->setPlanWidth(360);
        c.scene()->setSettleDelay(0);
        c.routeFrom(store, QStringLiteral("shop"), QStringLiteral("T5"));
        QCOMPARE(c.mode(), mode);
        QCOMPARE(c.originPlace(), QStringLiteral("T5"));
        QTRY_VERIFY(c.scene()->routeVisible());
        // The search itself, on the kiosk's floor's grid, to the store or to the escalator.
        std::unique_ptr<AStarMap> grid = MapSite::readGrid(0, c.scene()->planImageSize().height());
        QVERIFY(grid);
        const QPoint from = *MapSite::tile(QStringLiteral("T5"));
        const QPoint to = mode == QLatin1String("0") ? *MapSite::tile(store) : MapSite::nearestEscalator(from).tile;
        QList<QPoint> cells;
        for (const AStarCell *cell : grid->solve(from, to, false))
            cells.append(cell->position());
        QVERIFY(!cells.isEmpty());
        QCOMPARE(c.routeCellList(), cells);
        // The code: the link's modules as libqrencode makes them, with the quiet zone around.
        const QString link = c.handOverLink();
        QCOMPARE(link, QStringLiteral("vendolo://route?from=T5&to=%1").arg(store));
        const QImage shown = QrCode::modules(link);
        const QByteArray bytes = link.toUtf8();
        std::unique_ptr<QRcode, void (*)(QRcode *)> reference(
            QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), QRcode_free);
        QVERIFY(reference);
        QCOMPARE(shown.width(), reference->width + 8);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const int mx = x - 4, my = y - 4;
                const bool inside = mx >= 0 && my >= 0 && mx < reference->width && my < reference->width;
                const bool dark = inside && (reference->data[my * reference->width + mx] & 1);
                QCOMPARE(shown.pixelIndex(x, y) == 1, dark);
            }
    }

    // A store on the kiosk's own unit (S15a shares S15's): said so, no route and no code.
    void aStoreAtTheKiosk()
    {
        standAt(QStringLiteral("S15"));
        SessionManager::instance()->setSessionLanguage(QStringLiteral("ita"));
        PathFinderController c;
        c.scene()->setSettleDelay(0);
        c.routeFrom(QStringLiteral("S15a"), QStringLiteral("shop"), QStringLiteral("S15"));
        QCOMPARE(c.mode(), QString());
        QCOMPARE(c.description(), QString::fromUtf8("Questo negozio è proprio qui, dove ti trovi."));
        QTRY_VERIFY(c.gridReady());
        QVERIFY(!c.scene()->routeVisible());
        QVERIFY(c.handOverLink().isEmpty());
    }

    // "You are here" on the kiosk's floor's plan, with its label placed, and on no other floor.
    void youAreHereOnTheKiosksFloor()
    {
        standAt(QStringLiteral("P20"));
        SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
        for (const int floor : {0, 1, 2}) {
            FloorPlanController c;
            c.setFloor(floor);
            c.scene()->setSettleDelay(0);
            c.showing();
            QTRY_VERIFY(c.scene()->planShown());
            const QVariantList markers = c.scene()->markerList();
            QCOMPARE(markers.size(), floor == 1 ? 1 : 0);
            if (floor != 1)
                continue;
            const MapMarker m = markers.first().value<MapMarker>();
            QCOMPARE(m.role, QStringLiteral("here"));
            QCOMPARE(m.label, QStringLiteral("You are here"));
            QCOMPARE(m.rect.center(), PlanGeometry::cellCentre(*MapSite::tile(QStringLiteral("P20")), c.scene()->planScale()));
            c.scene()->layoutLabels(1, QRectF(0, 0, 1000, 1000));
            const QVariantList labels = c.scene()->markerLabels();
            QCOMPARE(labels.size(), 1);
            const QVariantMap l = labels.first().toMap();
            QCOMPARE(l.value("text").toString(), QStringLiteral("You are here"));
            const QRectF box(l.value("x").toReal(), l.value("y").toReal(), l.value("width").toReal(), l.value("height").toReal());
            QVERIFY(!box.intersects(m.rect));
        }
    }
};

QTEST_MAIN(TestKiosk)
#include "tst_kiosk.moc"
