#include "navigation/Main.h"

#include "navigation/ScreenRegistry.h"
#include "content/ContentElement.h"
#include "app/Paths.h"
#include "session/SessionManager.h"
#include "app/Settings.h"
#include "site/LocationCode.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

Q_LOGGING_CATEGORY(lcMain, "vendolo.main", QtWarningMsg)

namespace {

const QString MENU = QStringLiteral("menu");
const QStringList FLOORS = {QStringLiteral("floor0"), QStringLiteral("floor1"), QStringLiteral("floor2")};

QString payloadText(const QVariant &payload)
{
    return payload.toString();
}

bool payloadPresent(const QVariant &payload)
{
    if (!payload.isValid() || payload.isNull())
        return false;
    if (payload.canConvert<ContentElement>() && payload.metaType() == QMetaType::fromType<ContentElement>())
        return !payload.value<ContentElement>().isNull();
    return true;
}

// A field of a payload that is either a content element (child text or attribute) or a record map.
QString field(const QVariant &payload, const QString &name)
{
    if (payload.metaType() == QMetaType::fromType<ContentElement>()) {
        const ContentElement e = payload.value<ContentElement>();
        return e.hasAttribute(name) ? e.attribute(name) : e.text(name);
    }
    return payload.toMap().value(name).toString();
}

} // namespace

Main::Main(QObject *parent)
    : QObject(parent)
{
}

const QList<Main::Route> &Main::routes()
{
    using R = Route;
    static const QList<Route> table = {
        {{MENU}, QStringLiteral("listSelected"), {}, {}, R::Handler},
        {{QStringLiteral("home"), QStringLiteral("news")}, QStringLiteral("newsSelected"),
         QStringLiteral("newsDetail"), QStringLiteral("update"), R::None},
        {{QStringLiteral("shopsCategories")}, QStringLiteral("categorySelected"), QStringLiteral("shops"),
         QStringLiteral("update"), R::UpdateWhenPresent},
        {{QStringLiteral("shopsCategories")}, QStringLiteral("search"), QStringLiteral("searchShops"), {}, R::None},
        {{QStringLiteral("shops"), QStringLiteral("searchShops")}, QStringLiteral("shopSelected"),
         QStringLiteral("shopDetail"), QStringLiteral("update"), R::DetailReturn},
        {{QStringLiteral("shopDetail"), QStringLiteral("restaurantDetail"), QStringLiteral("itemDetail")},
         QStringLiteral("mapRequest"), QStringLiteral("pathfinder"), QStringLiteral("update"), R::MapRequest},
        {{QStringLiteral("restaurantsCategories")}, QStringLiteral("categorySelected"),
         QStringLiteral("restaurants"), QStringLiteral("update"), R::UpdateWhenPresent},
        {{QStringLiteral("restaurantsCategories")}, QStringLiteral("search"), QStringLiteral("searchRestaurants"),
         {}, R::None},
        {{QStringLiteral("restaurants"), QStringLiteral("searchRestaurants")}, QStringLiteral("restaurantSelected"),
         QStringLiteral("restaurantDetail"), QStringLiteral("update"), R::DetailReturn},
        {{QStringLiteral("parking1")}, QStringLiteral("colorSelected"), {}, {}, R::Handler},
        {{QStringLiteral("parking2")}, QStringLiteral("numberSelected"), {}, {}, R::Handler},
        {{QStringLiteral("parking3")}, QStringLiteral("letterSelected"), {}, {}, R::Handler},
        {{QStringLiteral("parking")}, QStringLiteral("reset"), {}, {}, R::Handler},
        {{QStringLiteral("map")}, QStringLiteral("floorSelected"), {}, {}, R::Handler},
        {{QStringLiteral("map")}, QStringLiteral("search"), QStringLiteral("allCategories"), {}, R::None},
        {FLOORS, QStringLiteral("shopSelected"), QStringLiteral("itemDetail"), QStringLiteral("findShop"),
         R::FloorTap},
        {{QStringLiteral("photogallery")}, QStringLiteral("photoSelected"), {}, {}, R::Handler},
        {{QStringLiteral("newsletter")}, QStringLiteral("submitted"), MENU, {}, R::None},
        {{QStringLiteral("ticket1"), QStringLiteral("ticket2")}, QStringLiteral("newTicket"),
         QStringLiteral("ticket"), {}, R::None},
        {{QStringLiteral("ticket1")}, QStringLiteral("ticketSelected"), QStringLiteral("ticket2"),
         QStringLiteral("update"), R::None},
        {{QStringLiteral("ticket2")}, QStringLiteral("destroy"), QStringLiteral("ticket1"), {}, R::None},
        {{QStringLiteral("ticket2")}, QStringLiteral("zoom"), QStringLiteral("ticketDetail"),
         QStringLiteral("update"), R::None},
        {{QStringLiteral("ticket")}, QStringLiteral("save"), QStringLiteral("ticket1"), {}, R::None},
        {{QStringLiteral("pathfinder")}, QStringLiteral("pathRequest"), QStringLiteral("pathShopCategories"), {},
         R::None},
        {{QStringLiteral("pathShopCategories")}, QStringLiteral("categoryPathSelected"),
         QStringLiteral("pathShop"), QStringLiteral("update"), R::UpdateWhenPresent},
        {{QStringLiteral("pathShop")}, QStringLiteral("pathShopSelected"), QStringLiteral("pathfinder"),
         QStringLiteral("findPath"), R::PathFromPicker},
        {{QStringLiteral("allCategories")}, QStringLiteral("categoryPathSelected"), QStringLiteral("allShops"),
         QStringLiteral("update"), R::UpdateWhenPresent},
        {{QStringLiteral("allShops")}, QStringLiteral("pathShopSelected"), QStringLiteral("pathfinder"),
         QStringLiteral("update"), R::PathFromAllShops},
        {{QStringLiteral("language")}, QStringLiteral("languageSelected"), {}, {}, R::Handler},
        {{QStringLiteral("giftHome")}, QStringLiteral("wishlist"), QStringLiteral("wishList"), {}, R::None},
        {{QStringLiteral("giftHome")}, QStringLiteral("giftlist"), QStringLiteral("giftList"), {}, R::None},
        {{QStringLiteral("giftList")}, QStringLiteral("view"), QStringLiteral("giftListDetail"),
         QStringLiteral("update"), R::UpdateWhenPresent},
    };
    return table;
}

const QList<Main::BackAction> &Main::backActions()
{
    using B = BackAction;
    static const QList<BackAction> table = {
        {{QStringLiteral("shopsCategories"), QStringLiteral("restaurantsCategories"), QStringLiteral("news"),
          QStringLiteral("parking1"), QStringLiteral("parking"), QStringLiteral("map"),
          QStringLiteral("photogallery"), QStringLiteral("info"), QStringLiteral("directions"),
          QStringLiteral("contacts"), QStringLiteral("newsletter"), QStringLiteral("card"),
          QStringLiteral("ticket1"), QStringLiteral("home"), QStringLiteral("language"),
          QStringLiteral("searchShops"), QStringLiteral("searchRestaurants"), QStringLiteral("giftHome")},
         B::AsMenu},
        {{QStringLiteral("shops")}, B::Show, QStringLiteral("shopsCategories")},
        {{QStringLiteral("restaurants")}, B::Show, QStringLiteral("restaurantsCategories")},
        {{QStringLiteral("shopDetail"), QStringLiteral("restaurantDetail")}, B::DetailReturn},
        {{QStringLiteral("newsDetail")}, B::Show, QStringLiteral("news")},
        {{QStringLiteral("parking2")}, B::Show, QStringLiteral("parking1")},
        {{QStringLiteral("parking3")}, B::Show, QStringLiteral("parking2")},
        {FLOORS, B::Show, QStringLiteral("map"), true},
        {{QStringLiteral("photoDetail")}, B::Show, QStringLiteral("photogallery")},
        {{QStringLiteral("pathfinder")}, B::LastScreen},
        {{QStringLiteral("pathShopCategories")}, B::Show, QStringLiteral("pathfinder")},
        {{QStringLiteral("pathShop")}, B::Show, QStringLiteral("pathShopCategories")},
        {{QStringLiteral("itemDetail")}, B::ItemDetailReturn},
        {{QStringLiteral("ticket2"), QStringLiteral("ticket")}, B::Show, QStringLiteral("ticket1")},
        {{QStringLiteral("ticketDetail")}, B::Show, QStringLiteral("ticket2")},
        {{QStringLiteral("allCategories")}, B::Show, QStringLiteral("map")},
        {{QStringLiteral("allShops")}, B::Show, QStringLiteral("allCategories")},
        {{QStringLiteral("wishList"), QStringLiteral("giftList")}, B::Show, QStringLiteral("giftHome")},
        {{QStringLiteral("giftListDetail")}, B::Show, QStringLiteral("giftList")},
        {{MENU}, B::Quit},
    };
    return table;
}

void Main::start()
{
    m_parking = ParkingRecord::load();
    m_chain.clear();
    setButtonsVisible(true);
    const QString stored = SessionManager::instance()->getLanguage();
    const bool firstStart = stored.isNull();
    // The language screen extends over the header until a language is chosen.
    m_headerInFront = !firstStart;
    emit headerInFrontChanged();
    show(firstStart ? QStringLiteral("language") : QStringLiteral("home"));
}

void Main::show(const QString &id, const QString &operation, const QVariantList &args)
{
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

void Main::resetFloorIfActive()
{
    if (FLOORS.contains(m_active))
        emit callRequested(m_active, QStringLiteral("reset"), {});
}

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

void Main::runBack()
{
    for (const BackAction &b : backActions()) {
        if (!b.screens.contains(m_active))
            continue;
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
            show(m_detailReturn);
            return;
        case BackAction::LastScreen:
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

void Main::languageChange(const QString &language)
{
    SessionManager::instance()->setSessionLanguage(language);
    emit callRequested(MENU, QStringLiteral("reset"), {});
}

void Main::raise(const QString &fromScreen, const QString &event, const QVariant &payload)
{
    for (const Route &r : routes()) {
        if (r.event != event || !r.from.contains(fromScreen))
            continue;
        switch (r.effect) {
        case Route::None:
            show(r.target, r.operation, r.operation.isEmpty() ? QVariantList{} : QVariantList{payload});
            return;
        case Route::UpdateWhenPresent:
            if (payloadPresent(payload))
                show(r.target, r.operation, {payload});
            else
                show(r.target);
            return;
        case Route::DetailReturn:
            m_detailReturn = m_active;
            show(r.target, r.operation, {payload});
            return;
        case Route::MapRequest:
            m_lastScreen = m_active;
            show(r.target, r.operation,
                 {LocationCode::withoutBlanks(payloadText(payload)),
                  fromScreen == QLatin1String("restaurantDetail") ? QStringLiteral("restaurant")
                                                                  : QStringLiteral("shop")});
            return;
        case Route::PathFromPicker:
            show(r.target, r.operation, {payload});
            return;
        case Route::PathFromAllShops:
            m_lastScreen = QStringLiteral("allShops");
            show(r.target, r.operation, {field(payload, QStringLiteral("placeholder")), QStringLiteral("shop")});
            return;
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

void Main::handle(const QString &from, const QString &event, const QVariant &payload)
{
    Q_UNUSED(from)
    if (event == QLatin1String("listSelected")) {
        menuSelection(payload);
    } else if (event == QLatin1String("languageSelected")) {
        languageSelected(payloadText(payload));
    } else if (event == QLatin1String("colorSelected")) {
        const ContentElement zone = ContentElement::fromVariant(payload);
        m_parking.setColorFrom(zone);
        show(QStringLiteral("parking2"), QStringLiteral("update"), {QVariant(zone.children(QStringLiteral("posto")))});
    } else if (event == QLatin1String("numberSelected")) {
        const ContentElement bay = ContentElement::fromVariant(payload);
        if (m_parking.setBayFrom(bay)) {
            show(QStringLiteral("parking3"), QStringLiteral("update"),
                 {QVariant(bay.child(QStringLiteral("park")).children(QStringLiteral("sel")))});
        } else {
            m_parking.save();
            show(QStringLiteral("parking"), QStringLiteral("update"), {m_parking.toVariantMap()});
        }
    } else if (event == QLatin1String("letterSelected")) {
        m_parking.setLetterFrom(ContentElement::fromVariant(payload));
        m_parking.save();
        show(QStringLiteral("parking"), QStringLiteral("update"), {m_parking.toVariantMap()});
    } else if (event == QLatin1String("reset")) {
        ParkingRecord::clearStored();
        m_parking = ParkingRecord();
        show(QStringLiteral("parking1"));
    } else if (event == QLatin1String("floorSelected")) {
        const QString id = field(payload, QStringLiteral("id"));
        const QString floor = QStringLiteral("floor") + id;
        show(FLOORS.contains(floor) ? floor : FLOORS.first());
    } else if (event == QLatin1String("photoSelected")) {
        bool ok = false;
        const int index = field(payload, QStringLiteral("index")).toInt(&ok);
        // The photo detail screen takes its list from the gallery feed, the list the gallery shows.
        emit callRequested(QStringLiteral("photoDetail"), QStringLiteral("setCurrentIndex"), {ok ? index : 0});
        show(QStringLiteral("photoDetail"));
    }
}

void Main::menuSelection(const QVariant &payload)
{
    const QString id = field(payload, QStringLiteral("id"));
    if (id.isEmpty())
        return;
    setButtonsVisible(true);
    const bool italian = SessionManager::instance()->isItalian();
    static const QList<QPair<QString, QString>> simple = {
        {QStringLiteral("Negozi"), QStringLiteral("shopsCategories")},
        {QStringLiteral("Ristoranti"), QStringLiteral("restaurantsCategories")},
        {QStringLiteral("News"), QStringLiteral("news")},
        {QStringLiteral("Mappa"), QStringLiteral("map")},
        {QStringLiteral("Photogallery"), QStringLiteral("photogallery")},
        {QStringLiteral("Info"), QStringLiteral("info")},
        {QStringLiteral("Contacts"), QStringLiteral("contacts")},
        {QStringLiteral("Directions"), QStringLiteral("directions")},
        {QStringLiteral("Card"), QStringLiteral("card")},
        {QStringLiteral("Newsletter"), QStringLiteral("newsletter")},
    };
    for (const auto &[item, screen] : simple) {
        if (item == id) {
            show(screen);
            return;
        }
    }
    if (id == QLatin1String("Parcheggio")) {
        if (m_parking.isComplete()) {
            m_parking.save();
            show(QStringLiteral("parking"), QStringLiteral("update"), {m_parking.toVariantMap()});
        } else {
            m_parking = ParkingRecord();
            show(QStringLiteral("parking1"));
        }
        return;
    }
    if (id == QLatin1String("Gift"))
        openServerPage(italian ? Paths::SERVER_GIFT_IDEAS_ITA : Paths::SERVER_GIFT_IDEAS_ENG);
    else if (id == QLatin1String("Magazine"))
        openServerPage(italian ? Paths::SERVER_MAGAZINE_ITA : Paths::SERVER_MAGAZINE_ENG);
    // "Ticket", "Gift", "Magazine" and anything unknown leave the menu on screen.
    setButtonsVisible(false);
}

void Main::openServerPage(const QString &path)
{
    QDesktopServices::openUrl(Settings::serverUrl(path));
}

void Main::languageSelected(const QString &language)
{
    SessionManager::instance()->setLanguage(language);
    m_headerInFront = true;
    emit headerInFrontChanged();
    show(SessionManager::instance()->hasConnection() ? QStringLiteral("home") : MENU);
}
