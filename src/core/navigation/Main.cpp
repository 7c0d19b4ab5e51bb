/*
 * Decides which screen is shown, and what each event and back press leads to. Screens report
 * through raise, which finds their row in routes and shows its target or passes the event to
 * handle; runBack does the same with backActions. Both end mostly in show, which updates the chain
 * of visited screens and then signals the view. The return screens that raise remembers are read
 * by runBack. start must run first: until a screen is active, links only wait and the idle reset
 * does nothing.
 */
#include "navigation/Main.h"

#include "content/ContentRecord.h"
#include "navigation/DeepLink.h"
#include "navigation/Events.h"
#include "foundation/ScreenIds.h"
#include "navigation/ScreenRegistry.h"
#include "content/ContentElement.h"
#include "foundation/Paths.h"
#include "foundation/Settings.h"
#include "platform/IdleWatch.h"
#include "session/SessionManager.h"
#include "shell/MenuEntry.h"
#include "platform/LinkOpener.h"
#include "site/LocationCode.h"
#include "site/MapManager.h"

#include <QKeyEvent>
#include <QUrl>

// Warnings are logged by default; the debug messages below appear only when the category is
// enabled for them.
Q_LOGGING_CATEGORY(lcMain, "vendolo.main", QtWarningMsg)

namespace {

const QString MENU = ScreenId::MENU;
// The order matters: openLink uses a floor's number as the index into this list.
const QStringList FLOORS = {ScreenId::FLOOR0, ScreenId::FLOOR1, ScreenId::FLOOR2};

QString payloadText(const QVariant &payload)
{
    return payload.toString();
}

} // namespace

Main::Main(QObject *parent)
    : QObject(parent)
{
}

// raise takes the first row that has both the event and the screen, so a second row for the same
// pair would not be reached. An empty operation shows the target without passing the payload.
// Handler rows name no target, because handle picks the screen itself.
const QList<Main::Route> &Main::routes()
{
    using R = Route;
    static const QList<Route> table = {
        {{MENU}, Event::LIST_SELECTED, {}, {}, R::Handler},
        {{ScreenId::HOME, ScreenId::NEWS}, Event::NEWS_SELECTED,
         ScreenId::NEWS_DETAIL, Operation::UPDATE, R::None},
        {{ScreenId::SHOPS_CATEGORIES}, Event::CATEGORY_SELECTED, ScreenId::SHOPS, Operation::UPDATE, R::UpdateWhenPresent},
        {{ScreenId::SHOPS_CATEGORIES}, Event::SEARCH, ScreenId::SEARCH_SHOPS, {}, R::None},
        {{ScreenId::SHOPS, ScreenId::SEARCH_SHOPS}, Event::SHOP_SELECTED,
         ScreenId::SHOP_DETAIL, Operation::UPDATE, R::DetailReturn},
        {{ScreenId::SHOP_DETAIL, ScreenId::RESTAURANT_DETAIL, ScreenId::ITEM_DETAIL},
         Event::MAP_REQUEST, ScreenId::PATHFINDER, Operation::UPDATE, R::MapRequest},
        {{ScreenId::RESTAURANTS_CATEGORIES}, Event::CATEGORY_SELECTED,
         ScreenId::RESTAURANTS, Operation::UPDATE, R::UpdateWhenPresent},
        {{ScreenId::RESTAURANTS_CATEGORIES}, Event::SEARCH, ScreenId::SEARCH_RESTAURANTS,
         {}, R::None},
        {{ScreenId::RESTAURANTS, ScreenId::SEARCH_RESTAURANTS}, Event::RESTAURANT_SELECTED,
         ScreenId::RESTAURANT_DETAIL, Operation::UPDATE, R::DetailReturn},
        {{ScreenId::PARKING1}, Event::COLOR_SELECTED, {}, {}, R::Handler},
        {{ScreenId::PARKING2}, Event::NUMBER_SELECTED, {}, {}, R::Handler},
        {{ScreenId::PARKING3}, Event::LETTER_SELECTED, {}, {}, R::Handler},
        {{ScreenId::PARKING}, Event::RESET, {}, {}, R::Handler},
        {{ScreenId::MAP}, Event::FLOOR_SELECTED, {}, {}, R::Handler},
        {{ScreenId::MAP}, Event::SEARCH, ScreenId::ALL_CATEGORIES, {}, R::None},
        {FLOORS, Event::SHOP_SELECTED, ScreenId::ITEM_DETAIL, Operation::FIND_SHOP,
         R::FloorTap},
        {{ScreenId::PHOTOGALLERY}, Event::PHOTO_SELECTED, {}, {}, R::Handler},
        {{ScreenId::NEWSLETTER}, Event::SUBMITTED, MENU, {}, R::None},
        {{ScreenId::TICKET1, ScreenId::TICKET2}, Event::NEW_TICKET,
         ScreenId::TICKET, {}, R::None},
        {{ScreenId::TICKET1}, Event::TICKET_SELECTED, ScreenId::TICKET2, Operation::UPDATE, R::None},
        {{ScreenId::TICKET2}, Event::DESTROY, ScreenId::TICKET1, {}, R::None},
        {{ScreenId::TICKET2}, Event::ZOOM, ScreenId::TICKET_DETAIL, Operation::UPDATE, R::None},
        {{ScreenId::TICKET}, Event::SAVE, ScreenId::TICKET1, {}, R::None},
        {{ScreenId::PATHFINDER}, Event::PATH_REQUEST, ScreenId::PATH_SHOP_CATEGORIES, {},
         R::None},
        {{ScreenId::PATH_SHOP_CATEGORIES}, Event::CATEGORY_PATH_SELECTED,
         ScreenId::PATH_SHOP, Operation::UPDATE, R::UpdateWhenPresent},
        {{ScreenId::PATH_SHOP}, Event::PATH_SHOP_SELECTED, ScreenId::PATHFINDER, Operation::FIND_PATH, R::PathFromPicker},
        {{ScreenId::ALL_CATEGORIES}, Event::CATEGORY_PATH_SELECTED, ScreenId::ALL_SHOPS, Operation::UPDATE, R::UpdateWhenPresent},
        {{ScreenId::ALL_SHOPS}, Event::PATH_SHOP_SELECTED, ScreenId::PATHFINDER, Operation::UPDATE, R::PathFromAllShops},
        {{ScreenId::LANGUAGE}, Event::LANGUAGE_SELECTED, {}, {}, R::Handler},
        {{ScreenId::GIFT_HOME}, Event::WISHLIST, ScreenId::WISH_LIST, {}, R::None},
        {{ScreenId::GIFT_HOME}, Event::GIFTLIST, ScreenId::GIFT_LIST, {}, R::None},
        {{ScreenId::GIFT_LIST}, Event::VIEW, ScreenId::GIFT_LIST_DETAIL, Operation::UPDATE, R::UpdateWhenPresent},
    };
    return table;
}

// The target counts only for Show; the other kinds find their screen when they run. The last
// value, set for the floor plans, has the plan reset before it is left. A screen in no row goes to
// the menu.
const QList<Main::BackAction> &Main::backActions()
{
    using B = BackAction;
    static const QList<BackAction> table = {
        {{ScreenId::SHOPS_CATEGORIES, ScreenId::RESTAURANTS_CATEGORIES, ScreenId::NEWS,
          ScreenId::PARKING1, ScreenId::PARKING, ScreenId::MAP,
          ScreenId::PHOTOGALLERY, ScreenId::INFO, ScreenId::DIRECTIONS,
          ScreenId::CONTACTS, ScreenId::NEWSLETTER, ScreenId::CARD,
          ScreenId::TICKET1, ScreenId::HOME, ScreenId::LANGUAGE,
          ScreenId::SEARCH_SHOPS, ScreenId::SEARCH_RESTAURANTS, ScreenId::GIFT_HOME},
         B::AsMenu},
        {{ScreenId::SHOPS}, B::Show, ScreenId::SHOPS_CATEGORIES},
        {{ScreenId::RESTAURANTS}, B::Show, ScreenId::RESTAURANTS_CATEGORIES},
        {{ScreenId::SHOP_DETAIL, ScreenId::RESTAURANT_DETAIL}, B::DetailReturn},
        {{ScreenId::NEWS_DETAIL}, B::Show, ScreenId::NEWS},
        {{ScreenId::PARKING2}, B::Show, ScreenId::PARKING1},
        {{ScreenId::PARKING3}, B::Show, ScreenId::PARKING2},
        {FLOORS, B::Show, ScreenId::MAP, true},
        {{ScreenId::PHOTO_DETAIL}, B::Show, ScreenId::PHOTOGALLERY},
        {{ScreenId::PATHFINDER}, B::LastScreen},
        {{ScreenId::PATH_SHOP_CATEGORIES}, B::Show, ScreenId::PATHFINDER},
        {{ScreenId::PATH_SHOP}, B::Show, ScreenId::PATH_SHOP_CATEGORIES},
        {{ScreenId::ITEM_DETAIL}, B::ItemDetailReturn},
        {{ScreenId::TICKET2, ScreenId::TICKET}, B::Show, ScreenId::TICKET1},
        {{ScreenId::TICKET_DETAIL}, B::Show, ScreenId::TICKET2},
        {{ScreenId::ALL_CATEGORIES}, B::Show, ScreenId::MAP},
        {{ScreenId::ALL_SHOPS}, B::Show, ScreenId::ALL_CATEGORIES},
        {{ScreenId::WISH_LIST, ScreenId::GIFT_LIST}, B::Show, ScreenId::GIFT_HOME},
        {{ScreenId::GIFT_LIST_DETAIL}, B::Show, ScreenId::GIFT_LIST},
        {{MENU}, B::Quit},
    };
    return table;
}

// The chain is emptied first, so the first screen appears without a slide. A waiting link is
// opened only after show, since openLink would put it aside again while no screen is active. On a
// first start it waits on for languageSelected.
void Main::start()
{
    m_parking = ParkingRecord::load();
    m_chain.clear();
    setButtonsVisible(true);
    const QString first = firstScreen();
    const bool firstStart = first == ScreenId::LANGUAGE;
    // The language screen extends over the header until a language is chosen.
    m_headerInFront = !firstStart;
    emit headerInFrontChanged();
    show(first);
    if (!firstStart)
        openPendingLink();
}

// Only a null language counts as not chosen yet and leads to the language screen.
QString Main::firstScreen()
{
    return SessionManager::instance()->getLanguage().isNull() ? ScreenId::LANGUAGE : ScreenId::HOME;
}

// The chain holds a screen once at most and ends with the active one. A new screen is appended and
// slides forward; one already in the chain slides backward and drops those after it; the active
// one does not slide. With HOME, SHOPS, SHOP_DETAIL in the chain, showing SHOPS leaves HOME,
// SHOPS.
void Main::show(const QString &id, const QString &operation, const QVariantList &args)
{
    // Leaves before anything is changed, so the current screen and the chain stay as they were.
    if (!ScreenRegistry::isRegistered(id)) {
        qCWarning(lcMain) << "not a screen:" << id;
        return;
    }
    Direction direction = Forward;
    if (m_chain.isEmpty()) {
        direction = NoSlide;
        m_chain.append(id);
    } else if (const qsizetype at = m_chain.indexOf(id); at >= 0) {
        direction = id == m_active ? NoSlide : Backward;
        m_chain.resize(at + 1);
    } else {
        m_chain.append(id);
    }
    // Set before the signals, so a slot that asks for the active screen gets the new one.
    m_active = id;
    emit activeScreenChanged();
    emit showRequested(id, direction, operation, args);
}

void Main::setButtonsVisible(bool visible)
{
    if (m_buttonsVisible == visible)
        return;
    m_buttonsVisible = visible;
    emit buttonsVisibleChanged();
}

// Has to run before show, which replaces m_active; afterwards the plan being left would no longer
// be found.
void Main::resetFloorIfActive()
{
    if (FLOORS.contains(m_active))
        emit callRequested(m_active, Operation::RESET, {});
}

// The buttons are hidden while the menu is up; menuSelection and openLink bring them back.
void Main::menuButton()
{
    resetFloorIfActive();
    show(MENU);
    setButtonsVisible(false);
}

void Main::backButton()
{
    runBack();
}

// Acts on the first row that lists the active screen. The targets lie in the chain as a rule, so
// show cuts it back to them and slides backward.
void Main::runBack()
{
    for (const BackAction &b : backActions()) {
        if (!b.screens.contains(m_active))
            continue;
        // Before the switch, while the floor plan is still the active screen.
        if (b.resetFloor)
            resetFloorIfActive();
        switch (b.kind) {
        case BackAction::AsMenu:
            menuButton();
            return;
        case BackAction::Show:
            show(b.target);
            return;
        case BackAction::DetailReturn:
            // The screen that was active when the detail was opened, so a shop found by search
            // goes back to the search.
            show(m_detailReturn);
            return;
        case BackAction::LastScreen:
            // Where the map was asked for: a detail screen, or ALL_SHOPS when the shop was picked
            // there.
            show(m_lastScreen);
            return;
        case BackAction::ItemDetailReturn:
            show(m_itemDetailReturn);
            return;
        case BackAction::Quit:
            emit quitRequested();
            return;
        }
    }
    menuButton(); // every other screen
}

// True means the key was dealt with here; false leaves it to the caller. Menu and search keys are
// taken without any effect but a log message.
bool Main::deviceKey(int code)
{
    switch (code) {
    case KEY_BACK:
        if (m_active == MENU)
            return false; // left to the system
        runBack();
        return true;
    case KEY_MENU:
        qCDebug(lcMain) << "Menu key is pressed.";
        return true;
    case KEY_SEARCH:
        qCDebug(lcMain) << "Search key is pressed.";
        return true;
    case KEY_HOME:
        qCDebug(lcMain) << "Home key is pressed.";
        emit quitRequested();
        return true;
    default:
        return false;
    }
}

// Escape counts as the back key, so a keyboard can go back too. A key without a device code gives
// 0.
int Main::deviceKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Back:
    case Qt::Key_Escape:
        return KEY_BACK;
    case Qt::Key_Menu:
        return KEY_MENU;
    case Qt::Key_Search:
        return KEY_SEARCH;
    case Qt::Key_HomePage:
        return KEY_HOME;
    default:
        return 0;
    }
}

// Changes the session's language through setSessionLanguage and asks the menu to reset; unlike
// languageSelected it stays on the current screen.
void Main::languageChange(const QString &language)
{
    SessionManager::instance()->setSessionLanguage(language);
    emit callRequested(MENU, Operation::RESET, {});
}

// fromScreen selects the row but need not be the active screen: openLink raises events for screens
// that are not up. Where a return screen is remembered from the moment of the event, it is
// m_active. An event without a row is logged and otherwise ignored.
void Main::raise(const QString &fromScreen, const QString &event, const QVariant &payload)
{
    for (const Route &r : routes()) {
        if (r.event != event || !r.from.contains(fromScreen))
            continue;
        switch (r.effect) {
        case Route::None:
            show(r.target, r.operation, r.operation.isEmpty() ? QVariantList{} : QVariantList{payload});
            return;
        // Without a record in the payload the target is still shown, but no operation is asked of
        // it.
        case Route::UpdateWhenPresent:
            if (ContentRecord::isPresent(payload))
                show(r.target, r.operation, {payload});
            else
                show(r.target);
            return;
        case Route::DetailReturn:
            // Taken before show, which makes the detail itself the active screen.
            m_detailReturn = m_active;
            show(r.target, r.operation, {payload});
            return;
        case Route::MapRequest: {
            m_lastScreen = m_active;
            const QString code = LocationCode::withoutBlanks(payloadText(payload));
            // Only the restaurant detail asks for a restaurant; ITEM_DETAIL, reached from a floor
            // plan, asks for a shop.
            const QString kind = fromScreen == ScreenId::RESTAURANT_DETAIL ? QStringLiteral("restaurant")
                                                                          : QStringLiteral("shop");
            // A kiosk that knows where it stands draws the way from there at once.
            if (const QString here = Settings::kioskLocation(); !here.isEmpty())
                show(r.target, Operation::ROUTE_FROM, {code, kind, here});
            else
                show(r.target, r.operation, {code, kind});
            return;
        }
        // m_lastScreen is left alone: the picker was opened from the pathfinder, and back from
        // there still leads to where the map was asked for.
        case Route::PathFromPicker:
            show(r.target, r.operation, {payload});
            return;
        case Route::PathFromAllShops:
            // Here the pathfinder is entered without a map request, so its way back has to be set
            // to the shop list.
            m_lastScreen = ScreenId::ALL_SHOPS;
            show(r.target, r.operation, {ContentRecord::field(payload, QStringLiteral("placeholder")), QStringLiteral("shop")});
            return;
        // The plan is reset while it is still active, then remembered, so that back from the item
        // returns to the same floor. The floor also goes along as the second argument.
        case Route::FloorTap: {
            const QString floor = m_active;
            resetFloorIfActive();
            m_lastScreen = floor;
            m_itemDetailReturn = floor;
            show(r.target, r.operation, {payloadText(payload), floor});
            return;
        }
        case Route::Handler:
            handle(fromScreen, event, payload);
            return;
        }
    }
    qCWarning(lcMain) << "no route for" << event << "from" << fromScreen;
}

// Carries out the routes whose target depends on the payload or on stored data. The parking steps
// build up m_parking from zone to bay to letter, and the record is saved only at the last step.
void Main::handle(const QString &from, const QString &event, const QVariant &payload)
{
    Q_UNUSED(from)
    if (event == Event::LIST_SELECTED) {
        menuSelection(payload);
    } else if (event == Event::LANGUAGE_SELECTED) {
        languageSelected(payloadText(payload));
    } else if (event == Event::COLOR_SELECTED) {
        const ContentElement zone = ContentElement::fromVariant(payload);
        m_parking.setColorFrom(zone);
        // The next step offers just the `posto` elements of the chosen zone.
        show(ScreenId::PARKING2, Operation::UPDATE, {QVariant(zone.children(QStringLiteral("posto")))});
    } else if (event == Event::NUMBER_SELECTED) {
        const ContentElement bay = ContentElement::fromVariant(payload);
        // True leads on to the letter step, with the `sel` elements under the bay's `park`; false
        // ends the choice here, and the record is saved at once.
        if (m_parking.setBayFrom(bay)) {
            show(ScreenId::PARKING3, Operation::UPDATE,
                 {QVariant(bay.child(QStringLiteral("park")).children(QStringLiteral("sel")))});
        } else {
            showSavedParking();
        }
    } else if (event == Event::LETTER_SELECTED) {
        m_parking.setLetterFrom(ContentElement::fromVariant(payload));
        showSavedParking();
    } else if (event == Event::RESET) {
        // If clearing fails, the stored record is read back. A complete one keeps the summary on
        // screen; otherwise there is nothing to keep and the choice starts afresh as after a
        // success.
        if (!ParkingRecord::clearStored()) {
            // The remembered bay is still the one on the device: it stays on screen.
            m_parking = ParkingRecord::load();
            emit saveFailed(tr("The parking could not be cleared: please try again."));
            if (m_parking.isComplete())
                return;
        }
        m_parking = ParkingRecord();
        show(ScreenId::PARKING1);
    } else if (event == Event::FLOOR_SELECTED) {
        const QString id = ContentRecord::field(payload, QStringLiteral("id"));
        // The id "1" makes "floor1"; an id that names no floor shows the first plan.
        const QString floor = QStringLiteral("floor") + id;
        show(FLOORS.contains(floor) ? floor : FLOORS.first());
    } else if (event == Event::PHOTO_SELECTED) {
        bool ok = false;
        // An index that is missing or not a number becomes 0, the first photo.
        const int index = ContentRecord::field(payload, QStringLiteral("index")).toInt(&ok);
        // The photo detail screen takes its list from the gallery feed, the list the gallery shows.
        emit callRequested(ScreenId::PHOTO_DETAIL, Operation::SET_CURRENT_INDEX, {ok ? index : 0});
        // Follows the index request, so that the view hears of the chosen photo before the screen
        // comes up.
        show(ScreenId::PHOTO_DETAIL);
    }
}

// Shows the buttons first, as a chosen screen needs them, and hides them again at the end if the
// entry opened none. A payload without an id changes nothing.
void Main::menuSelection(const QVariant &payload)
{
    const QString id = ContentRecord::field(payload, QStringLiteral("id"));
    if (id.isEmpty())
        return;
    setButtonsVisible(true);
    const bool italian = SessionManager::instance()->isItalian();
    if (const QString screen = MenuEntry::screenOf(id); !screen.isEmpty()) {
        show(screen);
        return;
    }
    // A complete record leads to the summary, anything less to the first step with an empty
    // record. After a failed save the stored record decides, and it may be incomplete.
    if (id == MenuEntry::PARKING) {
        // Written again as the summary is shown; what it shows is what the device holds.
        if (m_parking.isComplete() && !m_parking.save())
            m_parking = ParkingRecord::load();
        if (m_parking.isComplete()) {
            show(ScreenId::PARKING, Operation::UPDATE, {m_parking.toVariantMap()});
        } else {
            m_parking = ParkingRecord();
            show(ScreenId::PARKING1);
        }
        return;
    }
    // These pages are handed to LinkOpener in the session's language; no app screen is shown for
    // them.
    if (id == MenuEntry::GIFT)
        openServerPage(italian ? Paths::SERVER_GIFT_IDEAS_ITA : Paths::SERVER_GIFT_IDEAS_ENG);
    else if (id == MenuEntry::MAGAZINE)
        openServerPage(italian ? Paths::SERVER_MAGAZINE_ITA : Paths::SERVER_MAGAZINE_ENG);
    // "Ticket", "Gift", "Magazine" and anything unknown leave the menu on screen.
    setButtonsVisible(false);
}

void Main::openServerPage(const QString &path)
{
    LinkOpener::instance()->open(Settings::serverUrl(path));
}

// Ends the parking choice, whether it stopped at the bay or went on to the letter.
void Main::showSavedParking()
{
    if (m_parking.save()) {
        show(ScreenId::PARKING, Operation::UPDATE, {m_parking.toVariantMap()});
        return;
    }
    // Not kept: the visitor is told, and the summary shows only a bay the device really holds;
    // without one the step stays on screen, and choosing again tries again.
    emit saveFailed(tr("The parking could not be saved: please try again."));
    const ParkingRecord stored = ParkingRecord::load();
    // m_parking is replaced only by a complete record; otherwise it keeps the choices just made,
    // ready for the next try.
    if (stored.isComplete()) {
        m_parking = stored;
        show(ScreenId::PARKING, Operation::UPDATE, {m_parking.toVariantMap()});
    }
}

// A language that cannot be saved does not hold the visitor up: the failure is signalled and the
// app goes on.
void Main::languageSelected(const QString &language)
{
    if (!SessionManager::instance()->setLanguage(language))
        emit saveFailed(tr("The language could not be saved: it is kept until the app is closed."));
    m_headerInFront = true;
    emit headerInFrontChanged();
    // Without a connection the menu takes the place of the home screen. The waiting link comes
    // after this, because openLink keeps putting links aside while the language screen is active.
    show(SessionManager::instance()->hasConnection() ? ScreenId::HOME : MENU);
    openPendingLink();
}

// Puts the app back to its home state for the next visitor. Before start and on the language
// screen it does nothing, so a first start still waits for its language.
void Main::idleReset()
{
    if (m_active.isEmpty() || m_active == ScreenId::LANGUAGE)
        return;
    resetFloorIfActive();
    m_pendingLink.clear();
    SessionManager *session = SessionManager::instance();
    const QString stored = session->getLanguage();
    // Undoes a language chosen for the session only; with none stored, Italian is used.
    session->setSessionLanguage(stored.isEmpty() ? QStringLiteral("ita") : stored);
    emit inputCleared();
    emit callRequested(MENU, Operation::RESET, {});
    // With the chain empty, show starts a new one and home appears without a slide, even if it was
    // in the old chain.
    m_chain.clear();
    setButtonsVisible(true);
    show(ScreenId::HOME);
}

// The member is emptied before openLink runs, so the link is opened once and anything openLink
// puts aside is not wiped afterwards.
void Main::openPendingLink()
{
    if (!m_pendingLink.isNull())
        openLink(std::exchange(m_pendingLink, QString()));
}

// Replaces the watch. The old connections go first, so passing the same watch twice does not make
// one idle signal reset twice; null ends the watching.
void Main::watchIdle(IdleWatch *watch)
{
    if (m_idle)
        disconnect(m_idle, nullptr, this, nullptr);
    m_idle = watch;
    if (watch)
        connect(watch, &IdleWatch::idle, this, &Main::idleReset);
}

// True means opened or put aside. A link put aside has not been checked yet, so linkRefused may
// still follow later, and a newer link replaces one that waits.
bool Main::openLink(const QString &text)
{
    if (m_active.isEmpty() || m_active == ScreenId::LANGUAGE) {
        m_pendingLink = text;
        return true;
    }
    const DeepLink link = DeepLink::parse(text, [](const QString &code) {
        return MapManager::instance()->hasPlaceholder(code);
    });
    if (!link.isValid()) {
        // Cut, so that an overlong link, which parse refuses as well, does not flood the log.
        qCDebug(lcMain) << "link not opened:" << text.left(DeepLink::MAX_LENGTH);
        emit linkRefused(DeepLink::message(link.kind));
        return false;
    }
    // A link handed over takes the kiosk off home as a visitor's tap would: its wait starts again,
    // so that it comes back home after the idle time.
    if (m_idle)
        m_idle->noteInput();
    // As a menu item would: the buttons come back, and a floor plan left is left at rest.
    resetFloorIfActive();
    setButtonsVisible(true);
    // The link is played through raise as the taps of a visitor, so the tables apply their usual
    // rules and back works as after real taps.
    switch (link.kind) {
    case DeepLink::Kind::News:
        raise(MENU, Event::LIST_SELECTED, QVariantMap{{QStringLiteral("id"), MenuEntry::NEWS}});
        break;
    case DeepLink::Kind::Floor:
        raise(ScreenId::MAP, Event::FLOOR_SELECTED, QVariantMap{{QStringLiteral("id"), QString::number(link.floor)}});
        break;
    case DeepLink::Kind::Store:
    case DeepLink::Kind::Route: {
        // The unit tapped on its floor plan; for a route, then its map button and the start picked.
        const QString floor = FLOORS.value(LocationCode::floorOf(link.code), FLOORS.first());
        // Must come before the tap: its route takes m_active as the floor to return to.
        show(floor);
        raise(floor, Event::SHOP_SELECTED, link.code);
        // For from=P1 and to=S15a the item detail asks for the map, which makes it the
        // pathfinder's way back. Then P1 is passed as if chosen in the picker, and findPath goes
        // to the pathfinder already shown. Back leads to the item, then to its floor.
        if (link.kind == DeepLink::Kind::Route) {
            raise(ScreenId::ITEM_DETAIL, Event::MAP_REQUEST, link.code);
            raise(ScreenId::PATH_SHOP, Event::PATH_SHOP_SELECTED,
                  QVariantMap{{QStringLiteral("placeholder"), link.from}});
        }
        break;
    }
    // Not reached by a refused link, which has returned above.
    default:
        break;
    }
    return true;
}
