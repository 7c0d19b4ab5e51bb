#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QQuickWindow;
class Main;

// Drives the running app to a named screen the way a visitor gets there, through Main's own events,
// and writes a PNG of the window. Also the self-test: every registered screen shown once, then
// every photograph of the gallery on its page.
class ScreenTour : public QObject
{
    Q_OBJECT
public:
    struct Step
    {
        QString from;
        QString event;
        QVariant payload;
        // A press on the screen `from` itself: payload names the operation it runs.
        bool pressOnScreen = false;
        // When set, gives the payload at the moment the step runs (content loaded by then).
        std::function<QVariant()> payloadOf = {};
    };

    ScreenTour(QQuickWindow *window, Main *main, QObject *parent = nullptr);

    // The events that lead from the home screen to a screen ("<id>" or "<id>/<view>"); empty when
    // the screen is shown directly.
    [[nodiscard]] static QList<Step> stepsTo(const QString &screenId);

    // Drives to the screen, waits settleMs, writes the PNG (unless outFile is empty) and emits
    // finished(ok). "components" and "components-alert" draw the page of shared components instead.
    // With checkText, every text in view is looked at too (TextCheck) and any fault, printed, fails it.
    void capture(QString screenId, const QString &outFile, int settleMs, bool checkText = false);
    // Shows every registered screen once; finished(false) if any QML warning was printed.
    void selfTest();

    // Counts warnings printed while it runs.
    static void installWarningCounter();
    [[nodiscard]] static int warningCount();

signals:
    void finished(bool ok);

private:
    void runSteps(QList<Step> steps, const std::function<void()> &done);
    void selfTestStep();

    QQuickWindow *m_window;
    Main *m_main;
    qsizetype m_selfTestIndex = 0;
    int m_warningsBefore = 0;
};
