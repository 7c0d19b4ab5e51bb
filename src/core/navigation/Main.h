#pragma once

#include "foundation/Singleton.h"
#include "parking/ParkingRecord.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcMain)

// The app's one controller of navigation. Screens raise named events with a payload; Main looks
// the event up in its route table and asks the navigator (QML) to show a screen and hand it the
// payload. It also owns the back action, the menu button, the device keys, the first screen and
// the parking record that passes through the parking steps. It never touches a QML item: the
// navigator listens to showRequested and callRequested.
class IdleWatch;

class Main : public QObject, public Singleton<Main>
{
    Q_OBJECT
    Q_PROPERTY(QString activeScreen READ activeScreen NOTIFY activeScreenChanged)
    Q_PROPERTY(bool buttonsVisible READ buttonsVisible NOTIFY buttonsVisibleChanged)
    Q_PROPERTY(bool headerInFront READ headerInFront NOTIFY headerInFrontChanged)
public:
    // Device key codes as the navigation rules know them; see deviceKeyCode() for Qt's keys.
    static constexpr int KEY_BACK = 16777238;
    static constexpr int KEY_MENU = 16777234;
    static constexpr int KEY_SEARCH = 16777247;
    static constexpr int KEY_HOME = 36;

    enum Direction { NoSlide = 0, Forward = 1, Backward = -1 };
    Q_ENUM(Direction)

    explicit Main(QObject *parent = nullptr);

    [[nodiscard]] QString activeScreen() const { return m_active; }
    [[nodiscard]] bool buttonsVisible() const { return m_buttonsVisible; }
    [[nodiscard]] bool headerInFront() const { return m_headerInFront; }
    [[nodiscard]] QString lastScreen() const { return m_lastScreen; }
    [[nodiscard]] QString detailReturnScreen() const { return m_detailReturn; }
    [[nodiscard]] QString itemDetailReturnScreen() const { return m_itemDetailReturn; }
    [[nodiscard]] const ParkingRecord &parkingData() const { return m_parking; }

    // Loads the parking record and shows the first screen.
    Q_INVOKABLE void start();
    // The screen start() shows: the language screen until a language is stored, else home.
    [[nodiscard]] static QString firstScreen();
    // An event raised by a screen.
    Q_INVOKABLE void raise(const QString &fromScreen, const QString &event, const QVariant &payload = {});
    Q_INVOKABLE void menuButton();
    Q_INVOKABLE void backButton();
    // Returns true when the key was handled and the system's default handling must be suppressed.
    Q_INVOKABLE bool deviceKey(int code);
    // Shows a screen directly, outside the route table: for the screenshot tour and the self-test.
    Q_INVOKABLE void showScreen(const QString &id) { show(id); }
    // The header's language toggle: this run only.
    Q_INVOKABLE void languageChange(const QString &language);
    // A link into the app (vendolo://store/T12, …/route?from=P1&to=S15a, …/floor/1, …/news): shown
    // through the same events a visitor's taps raise, so back leads where it would after them.
    // A link that cannot be opened raises linkRefused and the screen stays. Before the first
    // screen, and while the language is being chosen, the link waits and opens after it.
    Q_INVOKABLE bool openLink(const QString &link);
    // The kiosk left alone: back to home in the default language (the stored one, else Italian),
    // with everything typed cleared (inputCleared). Nothing happens while the language screen,
    // which the operator answers, is up.
    Q_INVOKABLE void idleReset();
    // The kiosk's idle watch: its idle brings idleReset, and a link opened counts as input.
    void watchIdle(IdleWatch *watch);

    // Maps a Qt key to the device key code it stands for, or 0 (back and Escape, menu, search, home).
    Q_INVOKABLE static int deviceKeyCode(int qtKey);

    // The route table and back table as data, for inspection by tests and tools.
    struct Route
    {
        QStringList from;
        QString event;
        QString target;      // screen shown, empty when a handler decides
        QString operation;   // screen operation handed the payload, or empty
        enum Effect {
            None,
            UpdateWhenPresent,  // hand the payload only when there is one
            DetailReturn,       // remember the list the detail screen was opened from
            MapRequest,         // lastScreen := source; update(code, kind)
            PathFromPicker,     // findPath(record); lastScreen untouched
            PathFromAllShops,   // lastScreen := "allShops"; update(placeholder, "shop")
            FloorTap,           // reset the floor's zoom; item detail findShop(code, floor)
            Handler,            // a handler below decides
        } effect = None;
    };
    struct BackAction
    {
        QStringList screens;
        enum Kind { AsMenu, Show, DetailReturn, LastScreen, ItemDetailReturn, Quit } kind = AsMenu;
        QString target;
        bool resetFloor = false;
    };
    [[nodiscard]] static const QList<Route> &routes();
    [[nodiscard]] static const QList<BackAction> &backActions();

signals:
    // Show a screen (it learns it is shown first), then call operation(args...) on it when given.
    void showRequested(const QString &id, int direction, const QString &operation, const QVariantList &args);
    // Call an operation on a screen without showing it.
    void callRequested(const QString &id, const QString &operation, const QVariantList &args);
    void activeScreenChanged();
    void buttonsVisibleChanged();
    void headerInFrontChanged();
    void quitRequested();
    // A link into the app was not opened; the message says why, in the session language.
    void linkRefused(const QString &message);
    // Something the visitor chose could not be kept on the device (a full disk): the screen shows
    // what is really stored, and the message, in the session language, says so.
    void saveFailed(const QString &message);
    // Every screen clears what was typed into it, and any message or code over the screens goes.
    void inputCleared();

private:
    void show(const QString &id, const QString &operation = {}, const QVariantList &args = {});
    void setButtonsVisible(bool visible);
    void runBack();
    void menuSelection(const QVariant &payload);
    void languageSelected(const QString &language);
    void handle(const QString &from, const QString &event, const QVariant &payload);
    void openServerPage(const QString &path);
    void resetFloorIfActive();
    void openPendingLink();
    void showSavedParking();

    QString m_active;
    QPointer<IdleWatch> m_idle;
    QStringList m_chain; // screens in the order reached; going to one of them slides backward
    bool m_buttonsVisible = true;
    bool m_headerInFront = true;
    QString m_lastScreen;
    QString m_detailReturn;
    QString m_itemDetailReturn;
    ParkingRecord m_parking;
    QString m_pendingLink;
};
