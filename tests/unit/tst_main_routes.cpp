// Main's route table and back table, through a navigator that records what it is asked to show.
#include "navigation/DeepLink.h"
#include "navigation/Main.h"
#include "navigation/ScreenRegistry.h"
#include "TestSupport.h"
#include "content/ContentElement.h"
#include "storage/KeyValueStore.h"
#include "session/SessionManager.h"

#include <QDesktopServices>
#include <QJsonObject>
#include <QRegularExpression>
#include <QDomDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

// Drives Main through raised events, back presses, menu choices, device keys and links, and
// compares the signals it emits with tables and step-by-step scenarios. Recorder stands where a
// navigator would: it notes each screen Main asks for and each call to a screen. Payloads are
// elements of one small XML document parsed at the start, while URLs for the browser end in a
// sink. Before each test or data row init() sets up a new sandbox, so stored languages and parking
// bays come only from the row's own steps.
Q_DECLARE_METATYPE(QList<QUrl>)

// Receives the URLs that the app opens in the system browser.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    // Emptied by init(), so a count here concerns the current row only.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name as a string, so it has to remain a slot called open
    // that takes one QUrl. A rename would compile and fail only at run time.
    void open(const QUrl &url) { urls.append(url); }
};

// The arguments of one showRequested signal. Recorder fills it by position from the signal's
// arguments, so the order of the fields matters.
struct Shown
{
    QString id;
    int direction;
    // Empty when the screen is shown without an operation to run on it; args is then expected to
    // be empty too.
    QString operation;
    QVariantList args;
};

// Has to be created before the first showScreen() or start(), or the counts in the tests are short
// by one. It connects to lambdas and declares no signals or slots, so it works without Q_OBJECT.
// Tests declare it after their Main, so it is destroyed first, and its connections end with it.
class Recorder : public QObject
{
public:
    explicit Recorder(Main *main)
    {
        connect(main, &Main::showRequested, this,
                [this](const QString &id, int dir, const QString &op, const QVariantList &args) {
                    shown.append({id, dir, op, args});
                });
        // Only screen and operation are kept, joined as in "floor2.reset". A test that needs the
        // arguments of a call makes its own connection, as the photo test does.
        connect(main, &Main::callRequested, this,
                [this](const QString &id, const QString &op, const QVariantList &) {
                    calls.append(id + QLatin1Char('.') + op);
                });
    }
    // With nothing shown yet this gives an empty entry, so a comparison fails with a readable
    // message where QList::last() on an empty list would be undefined.
    [[nodiscard]] Shown last() const { return shown.isEmpty() ? Shown{} : shown.last(); }
    // Includes the screen a test opens by showScreen() itself, which is why one routed event makes
    // two entries.
    QList<Shown> shown;
    // Kept apart from shown, so the order between a call and a show cannot be read from the two
    // lists.
    QStringList calls;
};

class TestMainRoutes : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::Sandbox> m_sandbox;
    // Parsed once and shared by the tests, so a test that changed a node would alter the payloads
    // of those after it.
    QDomDocument m_doc;
    UrlSink m_urls;

    // Walks down from the root by tag name, taking the first child of that name at each step.
    // "colore/posto" is therefore bay 101; bay 71, the second one, has to be fetched with
    // lastChildElement(). A name that does not exist gives a null element, not an error.
    ContentElement element(const QString &path) const
    {
        QDomElement e = m_doc.documentElement();
        for (const QString &name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            e = e.firstChildElement(name);
        return ContentElement(e);
    }
    // Main::raise() takes its payload as a QVariant, so the element is wrapped here.
    QVariant el(const QString &path) const { return QVariant::fromValue(element(path)); }

private slots:
    void initTestCase()
    {
        // The tree is cut to what the tests need: bay 101 has a park with two letters, so it leads
        // to the letter step, while bay 71 has a park without letters and skips it. The expected
        // list sizes in parkingFlow() come from these counts.
        QVERIFY(m_doc.setContent(QByteArrayLiteral(
            "<data><category><name>Moda</name><shop><placeholder>T12</placeholder></shop></category>"
            "<colore codice='0x8200ab'><posto id='101'><park name='B' level='1'><sel>a</sel><sel>b</sel></park></posto>"
            "<posto id='71'><park name='A' level='-2'/></posto></colore>"
            "<item><index>3</index><thumb>t</thumb></item></data>")));
        // Takes http links away from the system browser for the whole process. Other schemes are
        // not caught by it.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
    }
    // The registered handler is a member of this object, so it is taken off before the object goes
    // away.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

    // Runs before each test function and each data row. The assignment destroys the old sandbox
    // only after the new one has been built, so for a moment both exist.
    void init()
    {
        // The expected URLs in menuSelection_data() begin with this address, so the two have to
        // change together.
        m_sandbox = std::make_unique<TestSupport::Sandbox>(QStringLiteral("http://content.test"));
        m_urls.urls.clear();
        // A test that expects a warning has to announce it with QTest::ignoreMessage() before the
        // step that causes it, as the tests with a full disk do.
        TestSupport::failOnAnyWarning();
    }

    // The tables name screens by plain strings, which the compiler cannot check. Here each name in
    // both tables is looked up in the registry, so a misspelt one is found even if no other test
    // takes that route.
    void everyTargetIsRegistered()
    {
        // A fixed count: adding or removing a screen means changing it here as well.
        QCOMPARE(ScreenRegistry::screens().size(), 42);
        for (const Main::Route &r : Main::routes()) {
            for (const QString &from : r.from)
                QVERIFY2(ScreenRegistry::isRegistered(from), qPrintable(from));
            // An empty target is let through, since an entry need not name a fixed screen.
            QVERIFY2(r.target.isEmpty() || ScreenRegistry::isRegistered(r.target), qPrintable(r.target));
        }
        for (const Main::BackAction &b : Main::backActions()) {
            for (const QString &s : b.screens)
                QVERIFY2(ScreenRegistry::isRegistered(s), qPrintable(s));
            QVERIFY(b.target.isEmpty() || ScreenRegistry::isRegistered(b.target));
        }
    }

    void firstScreen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no language stored") << QString() << "language";
        QTest::newRow("english stored") << "eng" << "home";
    }
    // The start of the app with and without a stored language. Without one the language screen
    // comes first, the header is not in front and Italian is used for the time being; with one the
    // app goes straight home in that language.
    void firstScreen()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // Written to the store before Main is created, as an earlier run would have left it.
        if (!stored.isEmpty())
            KeyValueStore(Settings::folders().config, SessionManager::STORE).setValue(SessionManager::KEY_LANGUAGE, stored);
        Main main;
        Recorder rec(&main);
        main.start();
        // Exactly one screen: the language screen is not shown briefly before home.
        QCOMPARE(rec.shown.size(), 1);
        QCOMPARE(rec.last().id, expected);
        QCOMPARE(rec.last().direction, int(Main::NoSlide));
        QVERIFY(main.buttonsVisible());
        QCOMPARE(main.headerInFront(), !stored.isEmpty());
        QCOMPARE(SessionManager::instance()->language(), stored.isEmpty() ? QStringLiteral("ita") : stored);
    }

    // Each row gives the active screen, the event it raises with its payload, and the screen,
    // operation and arguments that must follow. An empty operation means that the screen is shown
    // as it is.
    void routes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVariant>("payload");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariantList>("args");

        const QVariant cat = el("category");
        const QVariant shop = el("category/shop");
        const QVariantList none;
        QTest::newRow("home news") << "home" << "newsSelected" << el("item") << "newsDetail" << "update" << QVariantList{el("item")};
        QTest::newRow("news news") << "news" << "newsSelected" << el("item") << "newsDetail" << "update" << QVariantList{el("item")};
        QTest::newRow("store category") << "shopsCategories" << "categorySelected" << cat << "shops" << "update" << QVariantList{cat};
        // Without a payload the target is still shown, but update is not called, so no empty value
        // reaches the screen.
        QTest::newRow("store category, no payload") << "shopsCategories" << "categorySelected" << QVariant() << "shops" << "" << none;
        QTest::newRow("store search") << "shopsCategories" << "search" << QVariant() << "searchShops" << "" << none;
        QTest::newRow("store") << "shops" << "shopSelected" << shop << "shopDetail" << "update" << QVariantList{shop};
        QTest::newRow("searched store") << "searchShops" << "shopSelected" << shop << "shopDetail" << "update" << QVariantList{shop};
        // The code loses its blanks on the way, " T 12 " becoming "T12", and the second argument
        // depends on the screen that asked: "shop" here and from itemDetail, "restaurant" from
        // restaurantDetail.
        QTest::newRow("store map") << "shopDetail" << "mapRequest" << QVariant(" T 12 ") << "pathfinder" << "update" << QVariantList{"T12", "shop"};
        QTest::newRow("restaurant map") << "restaurantDetail" << "mapRequest" << QVariant("P39") << "pathfinder" << "update" << QVariantList{"P39", "restaurant"};
        QTest::newRow("item map") << "itemDetail" << "mapRequest" << QVariant("S15a") << "pathfinder" << "update" << QVariantList{"S15a", "shop"};
        QTest::newRow("restaurant category") << "restaurantsCategories" << "categorySelected" << cat << "restaurants" << "update" << QVariantList{cat};
        QTest::newRow("restaurant search") << "restaurantsCategories" << "search" << QVariant() << "searchRestaurants" << "" << none;
        QTest::newRow("restaurant") << "restaurants" << "restaurantSelected" << shop << "restaurantDetail" << "update" << QVariantList{shop};
        QTest::newRow("searched restaurant") << "searchRestaurants" << "restaurantSelected" << shop << "restaurantDetail" << "update" << QVariantList{shop};
        QTest::newRow("floor 1") << "map" << "floorSelected" << QVariant(QVariantMap{{"id", "1"}}) << "floor1" << "" << none;
        QTest::newRow("floor 2") << "map" << "floorSelected" << QVariant(QVariantMap{{"id", "2"}}) << "floor2" << "" << none;
        // Ids 1 and 2 have their own floors; another id, such as 7, ends on floor0 and is not
        // refused.
        QTest::newRow("floor other") << "map" << "floorSelected" << QVariant(QVariantMap{{"id", "7"}}) << "floor0" << "" << none;
        QTest::newRow("map search") << "map" << "search" << QVariant() << "allCategories" << "" << none;
        // The floor's name goes along with the code.
        QTest::newRow("floor tap") << "floor2" << "shopSelected" << QVariant("S15") << "itemDetail" << "findShop" << QVariantList{"S15", "floor2"};
        // No operation here, because the index is set by a separate call before the show;
        // photoDetailGetsItsIndexBeforeShowing() checks that.
        QTest::newRow("photo") << "photogallery" << "photoSelected" << el("item") << "photoDetail" << "" << none;
        QTest::newRow("newsletter") << "newsletter" << "submitted" << QVariant() << "menu" << "" << none;
        QTest::newRow("new receipt 1") << "ticket1" << "newTicket" << QVariant() << "ticket" << "" << none;
        QTest::newRow("receipt") << "ticket1" << "ticketSelected" << QVariant(QVariantMap{{"title", "x"}}) << "ticket2" << "update" << QVariantList{QVariantMap{{"title", "x"}}};
        QTest::newRow("new receipt 2") << "ticket2" << "newTicket" << QVariant() << "ticket" << "" << none;
        QTest::newRow("destroy receipt") << "ticket2" << "destroy" << QVariant() << "ticket1" << "" << none;
        QTest::newRow("zoom receipt") << "ticket2" << "zoom" << QVariant("file:///r.jpg") << "ticketDetail" << "update" << QVariantList{"file:///r.jpg"};
        QTest::newRow("save receipt") << "ticket" << "save" << QVariant() << "ticket1" << "" << none;
        QTest::newRow("path request") << "pathfinder" << "pathRequest" << QVariant() << "pathShopCategories" << "" << none;
        QTest::newRow("path category") << "pathShopCategories" << "categoryPathSelected" << cat << "pathShop" << "update" << QVariantList{cat};
        // Here the whole element is passed on, for a path to be found. The "all store" row raises
        // the same event from allShops, but there only the placeholder's text, T12, is passed and
        // the operation is update.
        QTest::newRow("path store") << "pathShop" << "pathShopSelected" << shop << "pathfinder" << "findPath" << QVariantList{shop};
        QTest::newRow("all category") << "allCategories" << "categoryPathSelected" << cat << "allShops" << "update" << QVariantList{cat};
        QTest::newRow("all store") << "allShops" << "pathShopSelected" << shop << "pathfinder" << "update" << QVariantList{"T12", "shop"};
        QTest::newRow("wish list") << "giftHome" << "wishlist" << QVariant() << "wishList" << "" << none;
        QTest::newRow("gift lists") << "giftHome" << "giftlist" << QVariant() << "giftList" << "" << none;
        QTest::newRow("gift list") << "giftList" << "view" << cat << "giftListDetail" << "update" << QVariantList{cat};
        QTest::newRow("gift list, none") << "giftList" << "view" << QVariant() << "giftListDetail" << "" << none;
    }
    // Puts the row's screen in front, raises the event from it and compares the last show with the
    // row.
    void routes()
    {
        QFETCH(QString, from);
        QFETCH(QString, event);
        QFETCH(QVariant, payload);
        QFETCH(QString, shown);
        QFETCH(QString, operation);
        QFETCH(QVariantList, args);
        Main main;
        Recorder rec(&main);
        main.showScreen(from);
        main.raise(from, event, payload);
        // One entry from showScreen() and one from the event. A third would mean an extra screen
        // on the way.
        QCOMPARE(rec.shown.size(), 2);
        QCOMPARE(rec.last().id, shown);
        QCOMPARE(rec.last().operation, operation);
        // The sizes are compared first, so that the loop below cannot read past the end of the
        // recorded arguments.
        QCOMPARE(rec.last().args.size(), args.size());
        // Rows such as "home news" build the payload and the expected argument by separate el()
        // calls, so two elements for the same node have to compare equal.
        for (int i = 0; i < args.size(); ++i)
            QCOMPARE(rec.last().args.at(i), args.at(i));
    }

    // The index has to arrive before the screen is shown. Calls and shows go into one common list
    // here, as Recorder's two lists would lose their order.
    void photoDetailGetsItsIndexBeforeShowing()
    {
        Main main;
        Recorder rec(&main);
        main.showScreen(QStringLiteral("photogallery"));
        QList<QString> order;
        // Connected after the gallery was shown, so the list holds only what the selected photo
        // causes. The 3 is the item's index element.
        connect(&main, &Main::callRequested, this, [&](const QString &id, const QString &op, const QVariantList &args) {
            order << id + QLatin1Char('.') + op + QLatin1Char('=') + args.value(0).toString();
        });
        connect(&main, &Main::showRequested, this, [&](const QString &id) { order << QStringLiteral("show ") + id; });
        main.raise(QStringLiteral("photogallery"), QStringLiteral("photoSelected"), el("item"));
        QCOMPARE(order, (QList<QString>{QStringLiteral("photoDetail.setCurrentIndex=3"), QStringLiteral("show photoDetail")}));
    }

    // The screens whose way back does not depend on how they were reached: first those that lead
    // to the menu, then those with another parent. Screens such as pathfinder and itemDetail,
    // which return to their opener, are covered by the tests below.
    void backActions_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("expected"); // "quit" for the end of the app
        for (const char *s : {"shopsCategories", "restaurantsCategories", "news", "parking1", "parking", "map",
                              "photogallery", "info", "directions", "contacts", "newsletter", "card", "ticket1",
                              "home", "language", "searchShops", "searchRestaurants", "giftHome"})
            QTest::newRow(s) << s << "menu";
        const QList<QPair<const char *, const char *>> fixed = {
            {"shops", "shopsCategories"}, {"restaurants", "restaurantsCategories"}, {"newsDetail", "news"},
            {"parking2", "parking1"}, {"parking3", "parking2"}, {"floor0", "map"}, {"floor1", "map"},
            {"floor2", "map"}, {"photoDetail", "photogallery"}, {"pathShopCategories", "pathfinder"},
            {"pathShop", "pathShopCategories"}, {"ticket2", "ticket1"}, {"ticket", "ticket1"},
            {"ticketDetail", "ticket2"}, {"allCategories", "map"}, {"allShops", "allCategories"},
            {"wishList", "giftHome"}, {"giftList", "giftHome"}, {"giftListDetail", "giftList"},
            {"menu", "quit"}};
        for (const auto &[a, e] : fixed)
            QTest::newRow(a) << a << e;
    }
    // Back is pressed on a screen opened directly, without the steps that normally lead to it, so
    // the result comes from the table and not from a history of screens.
    void backActions()
    {
        QFETCH(QString, active);
        QFETCH(QString, expected);
        Main main;
        Recorder rec(&main);
        QSignalSpy quit(&main, &Main::quitRequested);
        main.showScreen(active);
        main.backButton();
        if (expected == QLatin1String("quit")) {
            QCOMPARE(quit.size(), 1);
            // Only the menu itself was shown: quitting asks for no further screen.
            QCOMPARE(rec.shown.size(), 1);
            return;
        }
        QCOMPARE(quit.size(), 0);
        QCOMPARE(rec.last().id, expected);
        const bool asMenu = expected == QLatin1String("menu");
        // The header's buttons are hidden on a menu reached by back and visible on the other
        // screens.
        QCOMPARE(main.buttonsVisible(), !asMenu);
        // An equality, so it checks both ways: a floor has to be reset when it is left, and
        // another screen must not be.
        QCOMPARE(rec.calls.contains(active + QStringLiteral(".reset")), active.startsWith(QLatin1String("floor")));
    }

    // Pathfinder → back returns to the screen that first opened it, also after a path was picked.
    void pathfinderBackReturnsToOpener()
    {
        Main main;
        Recorder rec(&main);
        main.showScreen(QStringLiteral("shops"));
        main.raise(QStringLiteral("shops"), QStringLiteral("shopSelected"), el("category/shop"));
        main.raise(QStringLiteral("shopDetail"), QStringLiteral("mapRequest"), QStringLiteral("T12"));
        main.raise(QStringLiteral("pathfinder"), QStringLiteral("pathRequest"));
        main.raise(QStringLiteral("pathShopCategories"), QStringLiteral("categoryPathSelected"), el("category"));
        main.raise(QStringLiteral("pathShop"), QStringLiteral("pathShopSelected"), el("category/shop"));
        // Pathfinder is now active for the second time, entered from pathShop. If that entry
        // replaced the remembered opener, back would lead into the store picker and not to
        // shopDetail.
        QCOMPARE(main.activeScreen(), QStringLiteral("pathfinder"));
        main.backButton();
        QCOMPARE(rec.last().id, QStringLiteral("shopDetail"));
        QCOMPARE(rec.last().direction, int(Main::Backward));
        main.backButton();
        QCOMPARE(rec.last().id, QStringLiteral("shops"));
        // lastScreen() is the screen just left, while detailReturnScreen() still names the list
        // that the detail was opened from.
        QCOMPARE(main.lastScreen(), QStringLiteral("shopDetail"));
        QCOMPARE(main.detailReturnScreen(), QStringLiteral("shops"));
    }

    // The floor is reset when a store on it is tapped, so it is at rest on return. The detour over
    // pathfinder checks that coming back to itemDetail does not replace the floor it belongs to:
    // the second back gives floor2, not pathfinder.
    void itemDetailBackReturnsToItsFloorAtRest()
    {
        Main main;
        Recorder rec(&main);
        main.showScreen(QStringLiteral("floor2"));
        main.raise(QStringLiteral("floor2"), QStringLiteral("shopSelected"), QStringLiteral("S15"));
        QVERIFY(rec.calls.contains(QStringLiteral("floor2.reset")));
        main.raise(QStringLiteral("itemDetail"), QStringLiteral("mapRequest"), QStringLiteral("S15"));
        main.backButton();
        QCOMPARE(rec.last().id, QStringLiteral("itemDetail"));
        main.backButton();
        QCOMPARE(rec.last().id, QStringLiteral("floor2"));
    }

    // The ids are those that the menu's tiles send. An empty shown means that the menu stays, and
    // an empty url that nothing goes to the browser.
    void menuSelection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown");     // empty: the menu stays
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<QString>("url");
        const QList<QPair<const char *, const char *>> simple = {
            {"Negozi", "shopsCategories"}, {"Ristoranti", "restaurantsCategories"}, {"News", "news"},
            {"Mappa", "map"}, {"Photogallery", "photogallery"}, {"Info", "info"}, {"Contacts", "contacts"},
            {"Directions", "directions"}, {"Card", "card"}, {"Newsletter", "newsletter"}, {"Parcheggio", "parking1"}};
        for (const auto &[item, screen] : simple)
            QTest::newRow(item) << "ita" << item << screen << true << "";
        // This tile does nothing: no screen, no URL, and the menu keeps its buttons hidden.
        QTest::newRow("Ticket") << "ita" << "Ticket" << "" << false << "";
        // Gift and Magazine leave the app for a web page while the menu stays. The session
        // language picks the address: Gift takes "it" or "en" as a parameter, Magazine has "ita"
        // or "eng" in its path.
        QTest::newRow("Gift ita") << "ita" << "Gift" << "" << false << "http://content.test/?page_id=3117&lang=it";
        QTest::newRow("Gift eng") << "eng" << "Gift" << "" << false << "http://content.test/?page_id=3117&lang=en";
        QTest::newRow("Magazine ita") << "ita" << "Magazine" << "" << false << "http://content.test/VendoloMagazine_SS2013_web_ita/";
        QTest::newRow("Magazine eng") << "eng" << "Magazine" << "" << false << "http://content.test/VendoloMagazine_SS2013_web_eng/";
        // The empty item is sent as an invalid QVariant, not as a map with an empty id, so this
        // row covers an event without any payload.
        QTest::newRow("empty payload") << "ita" << "" << "" << false << "";
    }
    void menuSelection()
    {
        QFETCH(QString, language);
        QFETCH(QString, item);
        QFETCH(QString, shown);
        QFETCH(bool, buttons);
        QFETCH(QString, url);
        SessionManager::instance()->setSessionLanguage(language);
        Main main;
        Recorder rec(&main);
        main.showScreen(QStringLiteral("home"));
        // The menu is opened by its button, which hides the header's buttons. The row's expected
        // value for them then shows whether the choice brought them back.
        main.menuButton();
        QVERIFY(!main.buttonsVisible());
        // Home and the menu have been shown by now; a tile that opens no screen must leave this
        // count as it is.
        const int before = int(rec.shown.size());
        main.raise(QStringLiteral("menu"), QStringLiteral("listSelected"),
                   item.isEmpty() ? QVariant() : QVariant(QVariantMap{{QStringLiteral("id"), item}}));
        QCOMPARE(main.buttonsVisible(), buttons);
        if (shown.isEmpty())
            QCOMPARE(int(rec.shown.size()), before);
        else
            QCOMPARE(rec.last().id, shown);
        QCOMPARE(m_urls.urls.size(), url.isEmpty() ? 0 : 1);
        if (!url.isEmpty())
            QCOMPARE(m_urls.urls.first().toString(), url);
        // The same tile twice opens its feature twice.
        if (!shown.isEmpty()) {
            main.menuButton();
            main.raise(QStringLiteral("menu"), QStringLiteral("listSelected"), QVariantMap{{QStringLiteral("id"), item}});
            QCOMPARE(rec.last().id, shown);
        }
    }

    void languageChosen_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("shown");
        QTest::newRow("online") << true << "home";
        QTest::newRow("offline") << false << "menu";
    }
    // The first choice of a language leads home when the service has been reported as available
    // and to the menu otherwise. Either way the header comes to the front and the choice is
    // stored.
    void languageChosen()
    {
        QFETCH(bool, online);
        QFETCH(QString, shown);
        Main main;
        Recorder rec(&main);
        QSignalSpy quit(&main, &Main::quitRequested);
        main.start();
        QVERIFY(!main.headerInFront());
        // A new session counts as offline until this status arrives, so the other row needs no
        // step of its own.
        if (online)
            SessionManager::instance()->reportStatus(QStringLiteral("Service.available"));
        main.raise(QStringLiteral("language"), QStringLiteral("languageSelected"), QStringLiteral("eng"));
        QCOMPARE(rec.last().id, shown);
        QVERIFY(main.headerInFront());
        QVERIFY(main.buttonsVisible());
        QCOMPARE(KeyValueStore(Settings::folders().config, SessionManager::STORE).value(SessionManager::KEY_LANGUAGE).toString(), QStringLiteral("eng"));
        if (!online) {
            // The header's back button on that menu ends the app; the device back key is left to the system.
            QVERIFY(!main.deviceKey(Main::KEY_BACK));
            QCOMPARE(quit.size(), 0);
            main.backButton();
            QCOMPARE(quit.size(), 1);
        }
    }

    // The menu shown after the form was sent keeps the header's buttons, unlike one opened by the
    // menu button. Pressing that button while this menu is active hides them and stays on the
    // menu.
    void newsletterSubmittedKeepsButtons()
    {
        Main main;
        Recorder rec(&main);
        main.showScreen(QStringLiteral("menu"));
        main.raise(QStringLiteral("menu"), QStringLiteral("listSelected"), QVariantMap{{QStringLiteral("id"), QStringLiteral("Newsletter")}});
        main.raise(QStringLiteral("newsletter"), QStringLiteral("submitted"));
        QCOMPARE(rec.last().id, QStringLiteral("menu"));
        QVERIFY(main.buttonsVisible());
        main.menuButton();
        QVERIFY(!main.buttonsVisible());
        QCOMPARE(main.activeScreen(), QStringLiteral("menu"));
    }

    // The result of deviceKey() tells whether the app took the key. Menu and search are taken
    // without effect, so the screen stays; back acts like the header's button, from shops to
    // shopsCategories; home ends the app.
    void deviceKeys()
    {
        Main main;
        Recorder rec(&main);
        QSignalSpy quit(&main, &Main::quitRequested);
        main.showScreen(QStringLiteral("shops"));
        QVERIFY(main.deviceKey(Main::KEY_MENU));
        QVERIFY(main.deviceKey(Main::KEY_SEARCH));
        QCOMPARE(main.activeScreen(), QStringLiteral("shops"));
        QVERIFY(main.deviceKey(Main::KEY_BACK));
        QCOMPARE(main.activeScreen(), QStringLiteral("shopsCategories"));
        QVERIFY(main.deviceKey(Main::KEY_HOME));
        QCOMPARE(quit.size(), 1);
        QCOMPARE(Main::deviceKeyCode(Qt::Key_Back), Main::KEY_BACK);
        // Escape counts as back, so the same path can be used from a keyboard.
        QCOMPARE(Main::deviceKeyCode(Qt::Key_Escape), Main::KEY_BACK);
        QCOMPARE(Main::deviceKeyCode(Qt::Key_Menu), Main::KEY_MENU);
        QCOMPARE(Main::deviceKeyCode(Qt::Key_Search), Main::KEY_SEARCH);
        QCOMPARE(Main::deviceKeyCode(Qt::Key_HomePage), Main::KEY_HOME);
        // 0 stands for a key that is not a device key.
        QCOMPARE(Main::deviceKeyCode(Qt::Key_A), 0);
    }

    // The slide depends on both ends of a change. The first screen has none to slide from, the
    // menu comes in forward from home but backward from shopsCategories, and a category leads
    // forward to its stores and backward from them.
    void slideDirections()
    {
        Main main;
        Recorder rec(&main);
        main.showScreen(QStringLiteral("home"));
        QCOMPARE(rec.last().direction, int(Main::NoSlide));
        main.menuButton();
        QCOMPARE(rec.last().direction, int(Main::Forward));
        main.raise(QStringLiteral("menu"), QStringLiteral("listSelected"), QVariantMap{{QStringLiteral("id"), QStringLiteral("Negozi")}});
        main.raise(QStringLiteral("shopsCategories"), QStringLiteral("categorySelected"), el("category"));
        QCOMPARE(rec.last().direction, int(Main::Forward));
        main.backButton();
        QCOMPARE(rec.last().id, QStringLiteral("shopsCategories"));
        QCOMPARE(rec.last().direction, int(Main::Backward));
        main.menuButton();
        QCOMPARE(rec.last().direction, int(Main::Backward));
    }

    // Back follows the table and not the visitor's steps: newsDetail leads to the news list even
    // when the item was opened from home.
    void homeNewsBackLeadsToNewsList()
    {
        Main main;
        Recorder rec(&main);
        main.showScreen(QStringLiteral("home"));
        main.raise(QStringLiteral("home"), QStringLiteral("newsSelected"), el("item"));
        main.backButton();
        QCOMPARE(rec.last().id, QStringLiteral("news"));
    }

    // Leaving a floor by the menu button resets it just as back does. The whole list is compared,
    // so a second call would fail.
    void menuButtonResetsFloor()
    {
        Main main;
        Recorder rec(&main);
        main.showScreen(QStringLiteral("floor1"));
        main.menuButton();
        QCOMPARE(rec.calls, QStringList{QStringLiteral("floor1.reset")});
        QCOMPARE(rec.last().id, QStringLiteral("menu"));
    }

    // setLanguage() stores its value, while the header's toggle changes only the session:
    // afterwards the session says eng and the store still ita. The active screen gets a reset.
    void headerToggleIsForThisRunOnly()
    {
        SessionManager::instance()->setLanguage(QStringLiteral("ita"));
        Main main;
        Recorder rec(&main);
        main.showScreen(QStringLiteral("menu"));
        main.languageChange(QStringLiteral("eng"));
        QCOMPARE(SessionManager::instance()->language(), QStringLiteral("eng"));
        QCOMPARE(rec.calls, QStringList{QStringLiteral("menu.reset")});
        QCOMPARE(KeyValueStore(Settings::folders().config, SessionManager::STORE).value(SessionManager::KEY_LANGUAGE).toString(), QStringLiteral("ita"));
    }

    // Walks through colour, number and letter to the summary, then checks the stored record, the
    // reset, a bay without letters and a second start. The state lives partly in Main and partly
    // in the store, so the order of the steps matters.
    void parkingFlow()
    {
        Main main;
        Recorder rec(&main);
        main.start();
        const QVariantMap parkingItem{{QStringLiteral("id"), QStringLiteral("Parcheggio")}};
        main.showScreen(QStringLiteral("menu"));
        main.raise(QStringLiteral("menu"), QStringLiteral("listSelected"), parkingItem);
        QCOMPARE(rec.last().id, QStringLiteral("parking1"));
        main.raise(QStringLiteral("parking1"), QStringLiteral("colorSelected"), el("colore"));
        QCOMPARE(rec.last().id, QStringLiteral("parking2"));
        // The two bays of the colour are handed to the number step.
        QCOMPARE(rec.last().args.value(0).toList().size(), 2);
        main.raise(QStringLiteral("parking2"), QStringLiteral("numberSelected"), el("colore/posto"));
        QCOMPARE(rec.last().id, QStringLiteral("parking3"));
        // The two letters of bay 101.
        QCOMPARE(rec.last().args.value(0).toList().size(), 2);
        // Left before the letter: the parking entry starts again at the colour step.
        main.menuButton();
        main.raise(QStringLiteral("menu"), QStringLiteral("listSelected"), parkingItem);
        QCOMPARE(rec.last().id, QStringLiteral("parking1"));
        main.raise(QStringLiteral("parking1"), QStringLiteral("colorSelected"), el("colore"));
        main.raise(QStringLiteral("parking2"), QStringLiteral("numberSelected"), el("colore/posto"));
        // The last letter of the first park, so that taking the first by mistake would show in the
        // record.
        const ContentElement letterB = ContentElement(element("colore/posto/park").element().lastChildElement(QStringLiteral("sel")));
        main.raise(QStringLiteral("parking3"), QStringLiteral("letterSelected"), QVariant::fromValue(letterB));
        QCOMPARE(rec.last().id, QStringLiteral("parking"));
        const QVariantMap shown = rec.last().args.value(0).toMap();
        // The code is the park's name followed by the bay's number, B and 101. The chosen letter
        // is not part of it.
        QCOMPARE(shown.value(QStringLiteral("code")).toString(), QStringLiteral("B101"));
        const QJsonObject stored = KeyValueStore(Settings::folders().data, ParkingRecord::STORE).value(ParkingRecord::KEY).toObject();
        // The colour is stored as a number, not as text: 0x8200ab is 0x82 * 65536 + 0xab = 8519680
        // + 171 = 8519851. Number and level remain strings.
        QCOMPARE(stored.value(QStringLiteral("color")).toInteger(), 8519851);
        QCOMPARE(stored.value(QStringLiteral("number")).toString(), QStringLiteral("101"));
        QCOMPARE(stored.value(QStringLiteral("park")).toString(), QStringLiteral("B"));
        QCOMPARE(stored.value(QStringLiteral("level")).toString(), QStringLiteral("1"));
        QCOMPARE(stored.value(QStringLiteral("letter")).toString(), QStringLiteral("b"));

        // A bay without letters goes straight to the summary, and survives a restart.
        main.raise(QStringLiteral("parking"), QStringLiteral("reset"));
        QCOMPARE(rec.last().id, QStringLiteral("parking1"));
        // After a reset the value is JSON null, which is not the same as a key that was never
        // written; that would be undefined.
        QVERIFY(KeyValueStore(Settings::folders().data, ParkingRecord::STORE).value(ParkingRecord::KEY).isNull());
        main.raise(QStringLiteral("parking1"), QStringLiteral("colorSelected"), el("colore"));
        const ContentElement bay71 = ContentElement(element("colore").element().lastChildElement(QStringLiteral("posto")));
        main.raise(QStringLiteral("parking2"), QStringLiteral("numberSelected"), QVariant::fromValue(bay71));
        QCOMPARE(rec.last().id, QStringLiteral("parking"));
        // Without a letter the code is the number alone, although this bay's park has the name A.
        QCOMPARE(rec.last().args.value(0).toMap().value(QStringLiteral("code")).toString(), QStringLiteral("71"));

        // A second Main has none of the first one's state, so the bay it shows can only come from
        // the store. The parking tile then leads to the summary and skips the colour step.
        Main restarted;
        Recorder rec2(&restarted);
        restarted.start();
        restarted.showScreen(QStringLiteral("menu"));
        restarted.raise(QStringLiteral("menu"), QStringLiteral("listSelected"), parkingItem);
        QCOMPARE(rec2.last().id, QStringLiteral("parking"));
        QCOMPARE(rec2.last().args.value(0).toMap().value(QStringLiteral("level")).toString(), QStringLiteral("-2"));
    }

    // With the disk full, no choice of the visitor's is shown as kept: a bay that could not be saved
    // does not reach the summary, a reset that could not be written leaves the remembered bay on
    // screen, and the visitor is told, in the session language; what a restart reads is what was
    // shown. A language that cannot be stored is kept for the run.
    void failedSavesAreShownAsFailed()
    {
        const QVariantMap parkingItem{{QStringLiteral("id"), QStringLiteral("Parcheggio")}};
        const ContentElement bay71 = ContentElement(element("colore").element().lastChildElement(QStringLiteral("posto")));
        const ContentElement letterB = ContentElement(element("colore/posto/park").element().lastChildElement(QStringLiteral("sel")));
        // Reads the store anew at each call, so it gives what a restart would find and not what
        // Main holds in memory.
        const auto storedCode = [] { return ParkingRecord::load().bayCode(); };
        // To be called just before each save that is meant to fail. It covers one warning, and Qt
        // Test also fails the test if that warning does not come, so a save that went through
        // unnoticed would be found.
        const auto failing = [] {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write store")));
        };
        SessionManager::instance()->setLanguage(QStringLiteral("ita"));
        Main main;
        Recorder rec(&main);
        QSignalSpy failed(&main, &Main::saveFailed);
        main.start();
        main.showScreen(QStringLiteral("menu"));
        main.raise(QStringLiteral("menu"), QStringLiteral("listSelected"), parkingItem);
        main.raise(QStringLiteral("parking1"), QStringLiteral("colorSelected"), el("colore"));
        main.raise(QStringLiteral("parking2"), QStringLiteral("numberSelected"), el("colore/posto"));
        main.raise(QStringLiteral("parking3"), QStringLiteral("letterSelected"), QVariant::fromValue(letterB));
        QCOMPARE(storedCode(), QStringLiteral("B101"));
        QCOMPARE(failed.size(), 0);

        // Taken while the summary of B101 is on screen; the failed reset must not add to it.
        const qsizetype shownBefore = rec.shown.size();
        {
            // Applies until the end of the block, so the checks after it run with room on the disk
            // again.
            const TestSupport::FileSizeLimit full(0);
            failing();
            main.raise(QStringLiteral("parking"), QStringLiteral("reset"));
        }
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Impossibile cancellare il parcheggio: riprova."));
        QCOMPARE(rec.shown.size(), shownBefore); // the summary of B101 stays
        // The record in memory and the one in the store have to agree: the failed reset has
        // cleared neither.
        QCOMPARE(main.parkingData().bayCode(), QStringLiteral("B101"));
        QCOMPARE(storedCode(), QStringLiteral("B101"));

        // Changes the language of the next message only; the reset that follows has room and goes
        // through.
        SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
        main.raise(QStringLiteral("parking"), QStringLiteral("reset"));
        QCOMPARE(rec.last().id, QStringLiteral("parking1"));
        main.raise(QStringLiteral("parking1"), QStringLiteral("colorSelected"), el("colore"));
        {
            const TestSupport::FileSizeLimit full(0);
            failing();
            // Bay 71 has no letters, so choosing the number already triggers the save.
            main.raise(QStringLiteral("parking2"), QStringLiteral("numberSelected"), QVariant::fromValue(bay71));
        }
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed.at(1).at(0).toString(), QStringLiteral("The parking could not be saved: please try again."));
        QCOMPARE(rec.last().id, QStringLiteral("parking2")); // the step stays: bay 71 is not shown as saved
        // The reset before it had gone through, so after the failed save the store holds no bay at
        // all.
        QVERIFY(!ParkingRecord::load().isComplete());
        // With a bay still stored (its reset failed too), a failed save shows that bay, not the new one.
        QVERIFY(ParkingRecord::fromJson(QJsonObject{{"color", 8519851}, {"number", "101"}, {"park", "B"},
                                                    {"level", "1"}, {"letter", "b"}})
                    .save());
        {
            const TestSupport::FileSizeLimit full(0);
            failing();
            main.raise(QStringLiteral("parking2"), QStringLiteral("numberSelected"), QVariant::fromValue(bay71));
        }
        QCOMPARE(failed.size(), 3);
        // The summary is shown here, unlike after the failure before, because there is a stored
        // bay to show.
        QCOMPARE(rec.last().id, QStringLiteral("parking"));
        QCOMPARE(rec.last().args.value(0).toMap().value(QStringLiteral("code")).toString(), QStringLiteral("B101"));
        // Once there is room again the same choice is kept.
        main.raise(QStringLiteral("parking"), QStringLiteral("reset"));
        main.raise(QStringLiteral("parking1"), QStringLiteral("colorSelected"), el("colore"));
        main.raise(QStringLiteral("parking2"), QStringLiteral("numberSelected"), QVariant::fromValue(bay71));
        QCOMPARE(rec.last().args.value(0).toMap().value(QStringLiteral("code")).toString(), QStringLiteral("71"));
        QCOMPARE(storedCode(), QStringLiteral("71"));
        // Still three: the steps with room on the disk reported nothing.
        QCOMPARE(failed.size(), 3);
    }

    void languageNotStoredIsKeptForTheRun()
    {
        Main main;
        Recorder rec(&main);
        QSignalSpy failed(&main, &Main::saveFailed);
        main.start();
        QCOMPARE(rec.last().id, QStringLiteral("language"));
        {
            const TestSupport::FileSizeLimit full(0);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write store")));
            main.raise(QStringLiteral("language"), QStringLiteral("languageSelected"), QStringLiteral("eng"));
        }
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(),
                 QStringLiteral("The language could not be saved: it is kept until the app is closed."));
        // No service was reported as available, so the choice leads to the menu, as in the offline
        // row of languageChosen().
        QCOMPARE(rec.last().id, QStringLiteral("menu"));
        // Undefined and not null: the key never reached the store.
        QVERIFY(KeyValueStore(Settings::folders().config, SessionManager::STORE).value(SessionManager::KEY_LANGUAGE).isUndefined());
        // The kiosk's rest goes back to the language of the run, not to Italian.
        main.idleReset();
        // Both ways of asking are checked, since a value kept in only one place could make them
        // differ after the rest.
        QCOMPARE(SessionManager::instance()->language(), QStringLiteral("eng"));
        QCOMPARE(SessionManager::instance()->getLanguage(), QStringLiteral("eng"));
    }

    // A link into the app ends where the visitor's own taps would, and back retraces them.
    void deepLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QStringList>("backs"); // the screens successive back presses show
        const QString shop = QStringLiteral("shop");
        // The floor comes from the code's prefix, T for floor0. Back then leads through that floor
        // and the map to the menu, as if the visitor had tapped the store there.
        QTest::newRow("store") << "vendolo://store/T12" << "itemDetail" << "findShop"
                               << QVariantList{"T12", "floor0"} << QStringList{"floor0", "map", "menu"};
        // The escape %20 is decoded first and the blank it gives is then removed, so S%2015a
        // becomes S15a. The blanks around the link and the slash at its end do not count either.
        QTest::newRow("store, blanks and escapes") << "  vendolo://store/S%2015a/ " << "itemDetail" << "findShop"
                                                   << QVariantList{"S15a", "floor2"} << QStringList{"floor2"};
        QTest::newRow("store, a blank typed in") << "vendolo://store/T 12" << "itemDetail" << "findShop"
                                                 << QVariantList{"T12", "floor0"} << QStringList{"floor0"};
        // Scheme and target may be in capitals, but the code's own case matters:
        // refusedLinks_data() has t12 as unknown.
        QTest::newRow("store, upper-case scheme and target") << "VENDOLO://STORE/P1" << "itemDetail" << "findShop"
                                                             << QVariantList{"P1", "floor1"} << QStringList{"floor1"};
        // Only the start, P1, is an argument of findPath. The destination S15a shows in the way
        // back, which passes its itemDetail and its floor, floor2.
        QTest::newRow("route") << "vendolo://route?from=P1&to=S15a" << "pathfinder" << "findPath"
                               << QVariantList{QVariantMap{{"placeholder", "P1"}}}
                               << QStringList{"itemDetail", "floor2", "map"};
        // The keys are read by name and not by position, and the start loses its blank: T%201
        // becomes T1.
        QTest::newRow("route, either order") << "vendolo://route/?to=T12&from=T%201" << "pathfinder" << "findPath"
                                             << QVariantList{QVariantMap{{"placeholder", "T1"}}}
                                             << QStringList{"itemDetail", "floor0"};
        QTest::newRow("floor") << "vendolo://floor/1" << "floor1" << "" << QVariantList{} << QStringList{"map", "menu"};
        QTest::newRow("news") << "vendolo://news" << "news" << "" << QVariantList{} << QStringList{"menu"};
    }
    void deepLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, shown);
        QFETCH(QString, operation);
        QFETCH(QVariantList, args);
        QFETCH(QStringList, backs);
        // With a language stored, start() goes past the language screen; otherwise the link would
        // be held back until a choice is made.
        KeyValueStore(Settings::folders().config, SessionManager::STORE).setValue(SessionManager::KEY_LANGUAGE, QStringLiteral("eng"));
        Main main;
        Recorder rec(&main);
        QSignalSpy refused(&main, &Main::linkRefused);
        main.start();
        // Hides the header's buttons, so the check after the link proves that opening it shows
        // them again.
        main.menuButton();
        QVERIFY(main.openLink(link));
        QCOMPARE(refused.size(), 0);
        QVERIFY(main.buttonsVisible());
        QCOMPARE(main.activeScreen(), shown);
        QCOMPARE(rec.last().operation, operation);
        QCOMPARE(rec.last().args, args);
        // One Main is used for the whole chain, so each press starts from the screen that the
        // press before it led to.
        for (const QString &back : backs) {
            main.backButton();
            QCOMPARE(main.activeScreen(), back);
        }
    }

    // A link that cannot be opened says why in the session language and leaves the screen as it is.
    void refusedLinks_data()
    {
        // The kinds differ in what is wrong: a well-formed link to a place that does not exist, a
        // link whose form is not accepted, and one with another scheme.
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("kind");
        const int unknown = int(DeepLink::Kind::UnknownCode);
        const int malformed = int(DeepLink::Kind::Malformed);
        const int other = int(DeepLink::Kind::OtherScheme);
        QTest::newRow("unknown store") << "vendolo://store/T999" << unknown;
        QTest::newRow("case is kept") << "vendolo://store/t12" << unknown;
        QTest::newRow("unknown route start") << "vendolo://route?from=X1&to=T12" << unknown;
        // 3 is a proper number, but the floors end at 2, so this is an unknown place. "one" and -1
        // below are faults of form.
        QTest::newRow("unknown floor") << "vendolo://floor/3" << unknown;
        QTest::newRow("floor not a number") << "vendolo://floor/one" << malformed;
        QTest::newRow("negative floor") << "vendolo://floor/-1" << malformed;
        QTest::newRow("no code") << "vendolo://store/" << malformed;
        QTest::newRow("path in the code") << "vendolo://store/T12/../../etc" << malformed;
        QTest::newRow("route without a start") << "vendolo://route?to=T12" << malformed;
        // A repeated key is refused; neither of the two starts is picked.
        QTest::newRow("route twice") << "vendolo://route?from=T1&from=T2&to=T12" << malformed;
        QTest::newRow("route, other keys") << "vendolo://route?from=T1&to=T12&x=1" << malformed;
        QTest::newRow("news with a path") << "vendolo://news/1" << malformed;
        QTest::newRow("unknown target") << "vendolo://settings/reset" << malformed;
        QTest::newRow("not a link") << "T12" << malformed;
        QTest::newRow("empty") << "" << malformed;
        // The digits alone are MAX_LENGTH long, so with the text before them the link is over the
        // limit.
        QTest::newRow("too long") << "vendolo://store/T" + QString(DeepLink::MAX_LENGTH, QLatin1Char('1')) << malformed;
        QTest::newRow("web page") << "https://vendolo.example/store/T12" << other;
        QTest::newRow("local file") << "file:///etc/passwd" << other;
    }
    void refusedLinks()
    {
        QFETCH(QString, link);
        QFETCH(int, kind);
        // Each link is tried in both languages, because the message has to follow the session's.
        for (const QString &language : {QStringLiteral("eng"), QStringLiteral("ita")}) {
            KeyValueStore(Settings::folders().config, SessionManager::STORE).setValue(SessionManager::KEY_LANGUAGE, language);
            // Makes the next Main read the language just stored. Otherwise the second pass would
            // go on with the instance of the first, in English.
            SessionManager::resetInstance();
            Main main;
            Recorder rec(&main);
            QSignalSpy refused(&main, &Main::linkRefused);
            main.start();
            main.showScreen(QStringLiteral("shops"));
            QVERIFY(!main.openLink(link));
            // Home from start() and then shops; the refused link adds none.
            QCOMPARE(rec.shown.size(), 2);
            QCOMPARE(main.activeScreen(), QStringLiteral("shops"));
            QCOMPARE(refused.size(), 1);
            const QString message = refused.first().first().toString();
            QCOMPARE(message, DeepLink::message(DeepLink::Kind(kind)));
            QVERIFY(!message.isEmpty());
            // Looks for pieces of the English wording, so that a text left untranslated fails even
            // though it equals what DeepLink::message() returns.
            if (language == QLatin1String("ita"))
                QVERIFY2(message.contains(QLatin1String("link")) && !message.contains(QLatin1String("This link"))
                             && !message.contains(QLatin1String("Only")) && !message.contains(QLatin1String("The mall")),
                         qPrintable(message));
        }
    }

    // Before the first screen and on the language screen, a link waits for the language.
    void linkWaitsForTheLanguage()
    {
        Main main;
        Recorder rec(&main);
        // The link is accepted though nothing is shown yet: true means here that it was taken, not
        // that its screen is open.
        QVERIFY(main.openLink(QStringLiteral("vendolo://floor/2")));
        QVERIFY(rec.shown.isEmpty());
        main.start();
        QCOMPARE(main.activeScreen(), QStringLiteral("language"));
        main.raise(QStringLiteral("language"), QStringLiteral("languageSelected"), QStringLiteral("eng"));
        // The waiting link takes the place of the home or menu screen that would normally follow
        // the choice.
        QCOMPARE(main.activeScreen(), QStringLiteral("floor2"));
    }
};

// QDesktopServices belongs to Qt Gui, so these tests run with a GUI application object, unlike
// those started by QTEST_GUILESS_MAIN.
QTEST_MAIN(TestMainRoutes)
#include "tst_main_routes.moc"
