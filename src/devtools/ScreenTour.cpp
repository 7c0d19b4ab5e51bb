#include "ScreenTour.h"
#include "platform/LinkOpener.h"

#include "DirectoryTour.h"
#include "ParkingTour.h"
#include "ReceiptTour.h"
#include "TextCheck.h"

#include "content/DataManager.h"
#include "navigation/Events.h"
#include "navigation/Main.h"
#include "foundation/ScreenIds.h"
#include "navigation/ScreenRegistry.h"
#include "shell/MenuEntry.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <cstdio>

namespace {

// Counted from every thread that logs (the QML loader, the picture readers, the fonts).
std::atomic<int> s_warnings = 0;
QtMessageHandler s_previous = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ++s_warnings;
    if (s_previous)
        s_previous(type, context, message);
}

// A slide takes 500 ms; a step waits for it to end before the next event.
constexpr int STEP_MS = 650;

QVariantMap menuItem(const QString &id)
{
    return {{QStringLiteral("id"), id}};
}

} // namespace

ScreenTour::ScreenTour(QQuickWindow *window, Main *main, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_main(main)
{
}

void ScreenTour::installWarningCounter()
{
    s_previous = qInstallMessageHandler(countingHandler);
}

int ScreenTour::warningCount()
{
    return s_warnings;
}

QList<ScreenTour::Step> ScreenTour::stepsTo(const QString &screenId)
{
    const QString menu = ScreenId::MENU;
    const auto fromMenu = [&](const QString &item) {
        return QList<Step>{{menu, Event::LIST_SELECTED, menuItem(item)}};
    };
    if (const QString entry = MenuEntry::entryOf(screenId); !entry.isEmpty())
        return fromMenu(entry);
    // A kiosk's QR code of the store's website, over the store's detail screen.
    if (screenId == ScreenId::SHOP_DETAIL + QLatin1String("/code")) {
        LinkOpener::instance()->setKiosk(true);
        return DirectoryTour::stepsTo(ScreenId::SHOP_DETAIL)
            << Step{ScreenId::SHOP_DETAIL, QString(), QStringLiteral("openWebsite"), true};
    }
    if (QList<Step> steps = DirectoryTour::stepsTo(screenId); !steps.isEmpty())
        return steps;
    if (QList<Step> steps = ParkingTour::stepsTo(screenId); !steps.isEmpty())
        return steps;
    if (QList<Step> steps = ReceiptTour::stepsTo(screenId); !steps.isEmpty())
        return steps;
    // The news page of the first item; "photoDetail/<n>" the pages opened on photo n (from 0).
    if (screenId == ScreenId::NEWS_DETAIL) {
        const auto firstNews = [] { return DataManager::instance()->newsList().value(0); };
        return fromMenu(MenuEntry::NEWS) << Step{ScreenId::NEWS, Event::NEWS_SELECTED, {}, false, firstNews};
    }
    if (screenId.section(QLatin1Char('/'), 0, 0) == ScreenId::PHOTO_DETAIL) {
        const int photo = screenId.section(QLatin1Char('/'), 1).toInt();
        const auto chosen = [photo] { return DataManager::instance()->photosList().value(photo); };
        return fromMenu(MenuEntry::PHOTOGALLERY)
            << Step{ScreenId::PHOTOGALLERY, Event::PHOTO_SELECTED, {}, false, chosen};
    }
    if (screenId == ScreenId::SEARCH_SHOPS)
        return fromMenu(MenuEntry::STORES)
            << Step{ScreenId::SHOPS_CATEGORIES, Event::SEARCH, {}};
    if (screenId == ScreenId::SEARCH_RESTAURANTS)
        return fromMenu(MenuEntry::RESTAURANTS)
            << Step{ScreenId::RESTAURANTS_CATEGORIES, Event::SEARCH, {}};
    // The newsletter with the alert of its first rule: the button pressed on the empty form.
    if (screenId == ScreenId::NEWSLETTER + QLatin1String("/alert"))
        return fromMenu(MenuEntry::NEWSLETTER) << Step{ScreenId::NEWSLETTER, QString(), QStringLiteral("submit"), true};
    QList<Step> toGiftList = {{ScreenId::GIFT_HOME, Event::GIFTLIST, {}}};
    if (screenId == ScreenId::GIFT_LIST)
        return toGiftList;
    if (screenId == ScreenId::WISH_LIST)
        return {{ScreenId::GIFT_HOME, Event::WISHLIST, {}}};
    // The first gift list, as its row's view button opens it.
    if (screenId == ScreenId::GIFT_LIST_DETAIL)
        return toGiftList << Step{ScreenId::GIFT_LIST, Event::VIEW, {}, false, [] {
                   const QVariantList lists = DataManager::instance()->giftListsList();
                   return lists.isEmpty() ? QVariant() : lists.first();
               }};
    // The route screen: "pathfinder" shows a store alone; "pathfinder/sameFloor" a route on its floor;
    // "pathfinder/firstLeg" and "pathfinder/secondLeg" the two legs of a route from another floor.
    // "pathfinder/otherFloor" shows a store on the first floor as "pathfinder" does (on a kiosk with
    // a place, the route to it from there), "pathfinder/otherFloorSecondLeg" after its continue.
    if (screenId.startsWith(QLatin1String("pathfinder"))) {
        const QString view = screenId.section(QLatin1Char('/'), 1);
        const QString store = view.isEmpty() || view == QLatin1String("sameFloor") ? QStringLiteral("T12")
                                                                                     : QStringLiteral("P39");
        QList<Step> steps = fromMenu(MenuEntry::STORES);
        steps << Step{ScreenId::SHOPS_CATEGORIES, Event::CATEGORY_SELECTED, {}}
              << Step{ScreenId::SHOPS, Event::SHOP_SELECTED,
                      QVariantMap{{QStringLiteral("placeholder"), store}}}
              << Step{ScreenId::SHOP_DETAIL, Event::MAP_REQUEST, store};
        if (view.isEmpty() || view == QLatin1String("otherFloor"))
            return steps;
        // A kiosk with a place routes from itself at once: the two legs to a store on another floor.
        if (view == QLatin1String("otherFloorSecondLeg"))
            return steps << Step{ScreenId::PATHFINDER, QString(), QStringLiteral("continueRoute"), true};
        const QString start = view == QLatin1String("sameFloor") ? QStringLiteral("T111") : QStringLiteral("T1");
        steps << Step{ScreenId::PATHFINDER, Event::PATH_REQUEST, {}}
              << Step{ScreenId::PATH_SHOP_CATEGORIES, Event::CATEGORY_PATH_SELECTED, {}}
              << Step{ScreenId::PATH_SHOP, Event::PATH_SHOP_SELECTED,
                      QVariantMap{{QStringLiteral("placeholder"), start}}};
        if (view == QLatin1String("secondLeg"))
            steps << Step{ScreenId::PATHFINDER, QString(), QStringLiteral("continueRoute"), true};
        return steps;
    }
    for (int floor = 0; floor < 3; ++floor)
        if (screenId == QStringLiteral("floor%1").arg(floor))
            return fromMenu(MenuEntry::MAP)
                << Step{ScreenId::MAP, Event::FLOOR_SELECTED,
                        QVariantMap{{QStringLiteral("id"), QString::number(floor)}}};
    return {};
}

void ScreenTour::runSteps(QList<Step> steps, const std::function<void()> &done)
{
    if (steps.isEmpty()) {
        QTimer::singleShot(STEP_MS, this, done);
        return;
    }
    const Step step = steps.takeFirst();
    QTimer::singleShot(STEP_MS, this, [this, step, steps, done] {
        if (step.pressOnScreen) {
            // A button of the screen itself, such as the route screen's continue button.
            emit m_main->callRequested(step.from, step.payload.toString(), {});
        } else {
            if (step.from == QLatin1String("menu") && m_main->activeScreen() != QLatin1String("menu"))
                m_main->menuButton();
            // A screen that no route leads to (the gift home) is shown first, as its id is shown,
            // and the step runs once it is in place.
            else if (m_main->activeScreen() != step.from) {
                m_main->showScreen(step.from);
                runSteps(QList<Step>{step} + steps, done);
                return;
            }
            m_main->raise(step.from, step.event, step.payloadOf ? step.payloadOf() : step.payload);
        }
        runSteps(steps, done);
    });
}

void ScreenTour::capture(QString screenId, const QString &outFile, int settleMs, bool checkText)
{
    const QString shownAs = screenId;
    // Not a screen: the page of shared components, with or without an open alert, drawn over the app.
    if (screenId == QLatin1String("components") || screenId == QLatin1String("components-alert")) {
        QQmlEngine *engine = qmlEngine(m_window->contentItem()->childItems().value(0));
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vendolo/DevTools/ComponentSample.qml")));
        QObject *page = component.createWithInitialProperties(
            {{QStringLiteral("withAlert"), screenId.endsWith(QLatin1String("-alert"))},
             {QStringLiteral("width"), m_window->width()},
             {QStringLiteral("height"), m_window->height()}});
        if (auto *item = qobject_cast<QQuickItem *>(page)) {
            item->setParent(m_window->contentItem());
            item->setParentItem(m_window->contentItem());
        }
        else
            std::fprintf(stderr, "tour: %s\n", qPrintable(component.errorString()));
        screenId.clear();
    }
    if (!screenId.isEmpty() && !ScreenRegistry::isRegistered(screenId.section(QLatin1Char('/'), 0, 0))) {
        std::fprintf(stderr, "tour: no screen named %s\n", qPrintable(screenId));
        emit finished(false);
        return;
    }
    // "<screen>/focusN": the screen with the focus moved on by N presses of Tab, as a keyboard does.
    static const QRegularExpression focusSuffix(QStringLiteral("/focus(\\d*)$"));
    int tabs = 0;
    if (const QRegularExpressionMatch m = focusSuffix.match(screenId); m.hasMatch()) {
        tabs = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
        screenId.truncate(m.capturedStart());
    }
    QList<Step> steps = stepsTo(screenId);
    const bool direct = steps.isEmpty() && !screenId.isEmpty() && screenId != m_main->activeScreen();
    runSteps(steps, [this, screenId, shownAs, outFile, settleMs, direct, tabs, checkText] {
        if (direct)
            m_main->showScreen(screenId.section(QLatin1Char('/'), 0, 0));
        for (int i = 0; i < tabs; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
            QGuiApplication::sendEvent(m_window, &press);
            QGuiApplication::sendEvent(m_window, &release);
        }
        QTimer::singleShot(settleMs, this, [this, shownAs, outFile, checkText] {
            bool ok = true;
            if (!outFile.isEmpty()) {
                const QImage image = m_window->grabWindow();
                QDir().mkpath(QFileInfo(outFile).absolutePath());
                ok = !image.isNull() && image.save(outFile);
                std::printf("%s %s\n", ok ? "wrote" : "could not write",
                            qPrintable(QFileInfo(outFile).absoluteFilePath()));
            }
            if (checkText) {
                const TextCheck check(m_window->contentItem());
                const QStringList faults = check.faults();
                for (const QString &fault : faults)
                    std::printf("%s %dx%d: %s\n", qPrintable(shownAs), m_window->width(), m_window->height(),
                                qPrintable(fault));
                if (faults.isEmpty())
                    std::printf("%s %dx%d: %lld texts, none cut or covered\n", qPrintable(shownAs), m_window->width(),
                                m_window->height(), static_cast<long long>(check.texts().size()));
                ok = ok && faults.isEmpty();
            }
            std::fflush(stdout);
            emit finished(ok);
        });
    });
}

void ScreenTour::selfTest()
{
    m_warningsBefore = s_warnings;
    m_selfTestIndex = 0;
    QTimer::singleShot(STEP_MS, this, &ScreenTour::selfTestStep);
}

void ScreenTour::selfTestStep()
{
    const auto &screens = ScreenRegistry::screens();
    // After every screen, the gallery's pages: each photograph opened in turn from the grid.
    const QVariantList photos = DataManager::instance()->photosList();
    const qsizetype photo = m_selfTestIndex - screens.size();
    if (photo == 0)
        m_main->showScreen(ScreenId::PHOTOGALLERY);
    if (photo >= 0 && photo < photos.size()) {
        ++m_selfTestIndex;
        m_main->raise(ScreenId::PHOTOGALLERY, Event::PHOTO_SELECTED, photos.at(photo));
        // Long enough for the page's photograph to load and be fitted.
        QTimer::singleShot(400, this, &ScreenTour::selfTestStep);
        return;
    }
    if (m_selfTestIndex >= screens.size()) {
        const int warnings = s_warnings - m_warningsBefore;
        std::printf("self-test: %lld screens and %lld photographs shown, %d warnings\n",
                    static_cast<long long>(screens.size()), static_cast<long long>(photos.size()), warnings);
        std::fflush(stdout);
        emit finished(warnings == 0);
        return;
    }
    m_main->showScreen(screens.at(m_selfTestIndex++).id);
    // Long enough for the screen to build and draw a frame; the slide need not end.
    QTimer::singleShot(100, this, &ScreenTour::selfTestStep);
}
