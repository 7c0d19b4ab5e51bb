// The root object's lifecycle: the five-minute sleep in the background, activation, the end on a
// lost graphics context, and where the start-up picture goes.
#include "TestSupport.h"
#include "app/Vendolo.h"
#include "session/ConnectivityMonitor.h"
#include "session/SessionManager.h"
#include "platform/OneShotTimer.h"
#include "receipts/ReceiptPhotos.h"
#include "receipts/ReceiptRules.h"
#include "receipts/ReceiptStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QSignalSpy>
#include <QTest>

// A one-shot timer on a clock the test moves.
class FakeTimer : public OneShotTimer
{
public:
    // Starting again replaces whatever time was left, as restarting a QTimer does, so nothing
    // carries over from an earlier run.
    void start(int ms) override
    {
        m_remaining = ms;
        m_active = true;
    }
    void stop() override { m_active = false; }
    [[nodiscard]] bool isActive() const override { return m_active; }
    // Moves the clock and fires at most once, however far it jumps: with 300000 ms set, advancing
    // by 299000 leaves 1000 and emits nothing. A stopped timer ignores the move.
    void advance(int ms)
    {
        if (!m_active)
            return;
        m_remaining -= ms;
        if (m_remaining <= 0) {
            // Cleared before the signal goes out, so a slot that asks isActive sees false, and one
            // that calls start keeps its new run.
            m_active = false;
            emit timeout();
        }
    }

private:
    int m_remaining = 0;
    bool m_active = false;
};

class TestVendolo : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestSupport::Sandbox> m_sandbox;

private slots:
    // Qt Test calls init before every test function and every data row, so each one begins with a
    // sandbox of its own.
    void init() { m_sandbox = std::make_unique<TestSupport::Sandbox>(); }

    void sleepsAfterFiveMinutesInTheBackground_data()
    {
        QTest::addColumn<QList<int>>("script"); // >0: ms in the background then back; <0: ms and stay
        QTest::addColumn<bool>("quits");
        QTest::newRow("back after 4:59, then 4:59 again") << QList<int>{299000, 299000} << false;
        QTest::newRow("five minutes away") << QList<int>{-300000} << true;
        QTest::newRow("back after 4:59, then five minutes away") << QList<int>{299000, -300000} << true;
        // The stays add up to 599000 ms, but none reaches 300000 by itself. The row fails if a
        // return to the foreground merely pauses the count, since 1000 ms would then be left for
        // the later stays.
        QTest::newRow("4:59 and the rest after coming back") << QList<int>{299000, 1, -299999} << false;
    }
    // Plays one script against the fake clock. When the last step is negative, the closing advance
    // is by 0, so a final stay of 299999 keeps its last millisecond and does not fire.
    void sleepsAfterFiveMinutesInTheBackground()
    {
        QFETCH(QList<int>, script);
        QFETCH(bool, quits);
        // The plain pointer is kept to move the clock, and is used only while vendolo is in scope.
        auto *timer = new FakeTimer();
        Vendolo vendolo(timer);
        QSignalSpy quit(&vendolo, &Vendolo::quitRequested);
        for (int step : script) {
            vendolo.applicationStateChanged(Qt::ApplicationSuspended);
            QVERIFY(vendolo.inBackground());
            timer->advance(std::abs(step));
            if (step > 0)
                vendolo.applicationStateChanged(Qt::ApplicationActive);
        }
        // A stay that ended in the foreground leaves nothing counting.
        timer->advance(1000000 * (script.last() > 0 ? 1 : 0));
        QCOMPARE(quit.size(), quits ? 1 : 0);
    }

    void activationChecksConnectivityAgain()
    {
        Vendolo vendolo(new FakeTimer());
        vendolo.startUp();
        ConnectivityMonitor *monitor = SessionManager::instance()->monitor();
        QVERIFY(monitor && monitor->isRunning());
        // Stopped by hand, so that a running monitor at the end can only come from the activation.
        monitor->stop();
        vendolo.applicationStateChanged(Qt::ApplicationHidden);
        vendolo.applicationStateChanged(Qt::ApplicationActive);
        // The same object has to be running again, not a replacement for it.
        QCOMPARE(SessionManager::instance()->monitor(), monitor);
        QVERIFY(monitor->isRunning());
    }

    // Photographs no receipt names, left by a run that ended before it could remove them, go at
    // start; a receipt's own photograph stays.
    void startUpSweepsUnnamedPhotographs()
    {
        QVERIFY(QDir().mkpath(ReceiptPhotos::folder()));
        const QString named = QDir(ReceiptPhotos::folder()).filePath(QStringLiteral("named.jpg"));
        const QString left = QDir(ReceiptPhotos::folder()).filePath(QStringLiteral("left.jpg"));
        for (const QString &path : {named, left}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("jpeg") == 4);
        }
        // Only the first path is recorded, and before startUp runs, because the sweep decides by
        // what the store names.
        QVERIFY(ReceiptStore::append(ReceiptRules::record(1, QStringLiteral("a"), named)));
        Vendolo vendolo(new FakeTimer());
        vendolo.startUp();
        SessionManager::instance()->monitor()->stop();
        QVERIFY(QFileInfo::exists(named));
        QVERIFY(!QFileInfo::exists(left));
    }

    void inactiveIsNotTheBackground()
    {
        auto *timer = new FakeTimer();
        Vendolo vendolo(timer);
        // An inactive application may still be visible, so the five-minute count must not begin
        // here.
        vendolo.applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!timer->isActive());
    }

    void contextLostEndsTheApp()
    {
        Vendolo vendolo(new FakeTimer());
        QSignalSpy quit(&vendolo, &Vendolo::quitRequested);
        QVERIFY(vendolo.backgroundVisible());
        vendolo.contextCreated();
        QVERIFY(!vendolo.backgroundVisible());
        vendolo.contextLost();
        QCOMPARE(quit.size(), 1);
    }

    void backgroundFitsTheStageHeight_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSizeF>("stage");
        QTest::addColumn<QRectF>("expected");
        // The height sets the scale: 480 / 800 = 0.6, so the width is 720 and the left edge (320 -
        // 720) / 2 = -200, cropping both sides equally.
        QTest::newRow("wider picture") << QSizeF(1200, 800) << QSizeF(320, 480) << QRectF(-200, 0, 720, 480);
        QTest::newRow("same shape") << QSizeF(640, 960) << QSizeF(320, 480) << QRectF(0, 0, 320, 480);
        // The scale is 1920 / 1000 = 1.92, giving a width of 768 and a bar of (1080 - 768) / 2 =
        // 156 on each side.
        QTest::newRow("narrow picture") << QSizeF(400, 1000) << QSizeF(1080, 1920) << QRectF(156, 0, 768, 1920);
    }
    void backgroundFitsTheStageHeight()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QSizeF, stage);
        QFETCH(QRectF, expected);
        Vendolo vendolo(new FakeTimer());
        vendolo.setBackgroundPictureSize(picture);
        vendolo.resize(stage); // before the context exists
        QCOMPARE(vendolo.backgroundRect(), expected);
    }
};

// The guiless main creates a QCoreApplication, so no window system is needed and the tests pass in
// the application states themselves.
QTEST_GUILESS_MAIN(TestVendolo)
#include "tst_vendolo.moc"
