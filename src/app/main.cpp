#include "navigation/Main.h"
#include "MapsTypes.h"
#include "PictureNetwork.h"
#include "QmlTypes.h"
#include "ScreenCatalog.h"
#include "ScreenTour.h"
#include "Stage.h"
#include "app/Vendolo.h"
#include "content/DataManager.h"
#include "parking/ParkingRecord.h"
#include "receipts/ReceiptStore.h"
#include "storage/FileManager.h"
#include "storage/KeyValueStore.h"
#include "storage/OldLayoutMove.h"
#include "session/SessionManager.h"
#include "foundation/FirstFrame.h"
#include "foundation/Ascii.h"
#include "foundation/Settings.h"
#include "theme/MallTheme.h"
#include "platform/IdleWatch.h"
#include "platform/LinkForwarder.h"
#include "platform/LinkOpener.h"
#include "site/MapManager.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <algorithm>
#include <cstdlib>
#include <future>
#include <memory>

Q_IMPORT_QML_PLUGIN(VendoloPlugin)
Q_IMPORT_QML_PLUGIN(Vendolo_DevToolsPlugin)

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // Pictures are decoded into buffers of megabytes and released when their screen is not shown:
    // such buffers get pages of their own, which go back to the system when released, instead of
    // growing the heap for good (glibc raises its threshold after the first large release).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
    // --help and --version answer in a terminal without a display too.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0 || qstrcmp(argv[i], "--help-all") == 0
            || qstrcmp(argv[i], "--version") == 0 || qstrcmp(argv[i], "-v") == 0)
            qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The name is the window's class (WM_CLASS, the desktop entry's StartupWMClass); the desktop
    // file name its app id on Wayland.
    QGuiApplication::setApplicationName(QStringLiteral("vendolo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vendolo"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VENDOLO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VENDOLO_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vendolo, the visitor's guide to the mall."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QList<QCommandLineOption> settingOptions = {
        {QStringLiteral("origin"), QStringLiteral("Content server origin (scheme://host[:port])."), QStringLiteral("url")},
        {QStringLiteral("social-page-url"), QStringLiteral("The mall's social page link."), QStringLiteral("url")},
        {QStringLiteral("map-service-url"), QStringLiteral("The map service link."), QStringLiteral("url")},
        {QStringLiteral("storage-dir"),
         QStringLiteral("One folder for the settings, the kept data and the content copies, in place of the XDG folders."),
         QStringLiteral("dir")},
        {QStringLiteral("packaged-dir"), QStringLiteral("Packaged content directory."), QStringLiteral("dir")},
        {QStringLiteral("picture-variants-dir"), QStringLiteral("The packaged pictures' 2x and 3x copies, where kept apart from them."), QStringLiteral("dir")},
        {QStringLiteral("kiosk-location"),
         QStringLiteral("Kiosk: where it stands, a location code (T12, P1, S15a): \"You are here\" on its floor's "
                        "plans, routes from it and a code to carry the route to a phone."),
         QStringLiteral("code")},
        {QStringLiteral("picture-hosts"), QStringLiteral("Hosts besides the origin's that pictures may come from (a CDN), comma-separated."),
         QStringLiteral("hosts")},
    };
    parser.addOptions(settingOptions);
    const QCommandLineOption kioskOption(QStringLiteral("kiosk"),
                                         QStringLiteral("Kiosk use: full screen, no start-up link, links shown as QR codes, "
                                                        "back to home after the idle timeout."));
    const QCommandLineOption idleOption(QStringLiteral("idle-timeout"),
                                        QStringLiteral("Kiosk: seconds without input before going back to home (90)."),
                                        QStringLiteral("seconds"));
    parser.addOptions({kioskOption, idleOption});
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size WxH."),
                                        QStringLiteral("WxH"), QStringLiteral("360x640"));
    const QCommandLineOption tourOption(QStringLiteral("tour"),
                                        QStringLiteral("Drive to a screen, write a PNG of it and quit."),
                                        QStringLiteral("screen"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("PNG file written by --tour."),
                                       QStringLiteral("file"), QStringLiteral("vendolo-screen.png"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("With --tour: the stored language (ita or eng)."),
                                            QStringLiteral("code"));
    const QCommandLineOption waitOption(QStringLiteral("wait"),
                                        QStringLiteral("With --tour: ms to let the screen settle."),
                                        QStringLiteral("ms"), QStringLiteral("1500"));
    const QCommandLineOption checkTextOption(QStringLiteral("check-text"),
                                             QStringLiteral("With --tour: fail when a text in view is cut off or lies over "
                                                            "another (a PNG is written only with --out)."));
    const QCommandLineOption selfTestOption(QStringLiteral("self-test"),
                                            QStringLiteral("Show every screen once; fail on any QML warning."));
    const QCommandLineOption firstFrameOption(QStringLiteral("quit-after-first-frame"),
                                              QStringLiteral("Quit once the first frame is drawn, writing when (start-up timing)."));
    const QCommandLineOption openOption(QStringLiteral("open"),
                                        QStringLiteral("Open a link into the app (vendolo://store/T12, vendolo://route?from=P1&to=S15a, "
                                                       "vendolo://floor/1, vendolo://news)."),
                                        QStringLiteral("url"));
    parser.addOption(openOption);
    // The desktop hands a vendolo: link as the only argument.
    parser.addPositionalArgument(QStringLiteral("link"), QStringLiteral("A link into the app, as --open."), QStringLiteral("[link]"));
    parser.addOptions({sizeOption, tourOption, outOption, languageOption, waitOption, checkTextOption, selfTestOption,
                       firstFrameOption});
    parser.process(app);
    // Options that cannot be followed are refused, as the parser refuses unknown ones.
    const auto refuse = [](const QString &message) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().toLower()),
                     qPrintable(message));
        return 1;
    };
    // "WxH", each side from 1 to 99999 written without a leading zero; 0 for anything else.
    const auto side = [](QStringView digits) {
        if (digits.isEmpty() || digits.size() > 5 || digits.front() == u'0'
            || !std::all_of(digits.begin(), digits.end(), Ascii::isDigit))
            return 0;
        return digits.toInt();
    };
    const QString sizeText = parser.value(sizeOption);
    const qsizetype cross = sizeText.indexOf(u'x');
    const int windowWidth = cross < 0 ? 0 : side(QStringView(sizeText).left(cross));
    const int windowHeight = cross < 0 ? 0 : side(QStringView(sizeText).mid(cross + 1));
    if (windowWidth == 0 || windowHeight == 0)
        return refuse(QStringLiteral("--size takes the window's width and height, such as 720x1280"));
    if (parser.isSet(languageOption) && !parser.isSet(tourOption))
        return refuse(QStringLiteral("--language is used only with --tour"));
    if (parser.isSet(languageOption) && parser.value(languageOption) != QLatin1String("ita")
        && parser.value(languageOption) != QLatin1String("eng"))
        return refuse(QStringLiteral("--language takes ita or eng"));

    // The tour and the self-test run in a storage directory of their own unless one is given.
    const bool scripted = parser.isSet(tourOption) || parser.isSet(selfTestOption);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (scripted)
        ScreenTour::installWarningCounter();

    // Start-up runs on several threads from here. Main's files and the types they use are read on
    // the QML engine's loader thread, and the root is made from them further down: the view waits
    // for whatever is still being read, and that reading is what the first frame waits for.
    // Meanwhile this thread makes the settings, the link socket, the folders and the services, and
    // the theme takes the fonts before the view is made. The font database's first population
    // (fontconfig's, several milliseconds) runs on a thread of its own where a core is free for it
    // (three or more): on two it would only slow the reading down, and is done here first (below).
    // However main() ends, the fonts are waited for first.
    const bool fontsOnThisThread = QThread::idealThreadCount() <= 2;
    if (!fontsOnThisThread)
        MallTheme::instance()->beginLoadingFonts();
    const auto fontsWaitedFor = qScopeGuard([] {
        if (MallTheme::instance()->loadingFonts())
            MallTheme::instance()->finishLoadingFonts();
    });
    // The image formats, which Qt Quick lists (loading every image plugin) at the first picture it is
    // asked for, on a thread of their own.
    const std::future<void> imageFormats =
        std::async(std::launch::async, [] { static_cast<void>(QImageReader::supportedImageFormats()); });
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QUrl mainFile(QStringLiteral("qrc:/qt/qml/Vendolo/Main.qml"));
    const QQmlComponent preload(&engine, mainFile, QQmlComponent::Asynchronous);
    // On two cores the fonts are read now, while the loader registers Qt Quick's types, and this
    // thread then answers what the loader asks of it (the engine's own thread must take part once
    // those types are in), rather than keeping it waiting until the view waits for Main's files.
    // Nothing of the app's own is under way yet that would run early here, and no socket is read.
    if (fontsOnThisThread) {
        MallTheme::instance()->start(QGuiApplication::primaryScreen());
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    }

    std::unique_ptr<QTemporaryDir> scratch;
    QStringList settingArgs;
    for (const QCommandLineOption &o : settingOptions)
        if (parser.isSet(o))
            settingArgs << QStringLiteral("--") + o.names().first() << parser.value(o);
    if (parser.isSet(kioskOption))
        settingArgs << QStringLiteral("--kiosk");
    if (parser.isSet(idleOption))
        settingArgs << QStringLiteral("--idle-timeout") << parser.value(idleOption);
    if (scripted && !parser.isSet(QStringLiteral("storage-dir")) && qEnvironmentVariableIsEmpty("VENDOLO_STORAGE_DIR")) {
        scratch = std::make_unique<QTemporaryDir>();
        settingArgs << QStringLiteral("--storage-dir") << scratch->path();
    }
    Settings::load(settingArgs);
    // A kiosk told to stand where the mall has no location would draw its marker and routes
    // nowhere: it does not start.
    if (const QString place = Settings::values().kioskLocation.trimmed();
        !place.isEmpty() && !MapManager::instance()->hasPlaceholder(place)) {
        std::fprintf(stderr, "vendolo: kiosk location \"%s\" is not a location of the mall "
                             "(a code of the location table, such as T12, P1 or S15a)\n",
                     qPrintable(place));
        return 2;
    }

    const StorageFolders folders = Settings::folders();
    // One app per data folder: a later start hands its link (or only its wish to be seen) to the
    // running app, which comes to the front, and leaves, so that two apps never write the same
    // stores. Otherwise this app takes the links of later starts, from now on.
    const QString startLink = parser.isSet(openOption) ? parser.value(openOption) : parser.positionalArguments().value(0);
    const QString linkSocket = LinkForwarder::socketName(folders.data);
    LinkForwarder forwarder;
    if (!scripted) {
        if (LinkForwarder::forward(linkSocket, startLink))
            return 0;
        // Another start may have come first in the meantime.
        if (!forwarder.listen(linkSocket) && LinkForwarder::forward(linkSocket, startLink))
            return 0;
    }

    // Where files are kept: each store and service is handed its folder. The folder of earlier
    // versions is moved into the XDG folders on the first start that finds it; a storage directory
    // an earlier version wrote has its stores come up out of "stores/".
    if (const QString given = Settings::storageDir(); given.isEmpty())
        OldLayoutMove::run(StorageFolders::oldLayout(), folders);
    else if (QFileInfo(QDir(given).filePath(QStringLiteral("stores"))).isDir())
        OldLayoutMove::run(given, folders);
    SessionManager::instance()->setStoreFolder(folders.config);
    ParkingRecord::setFolder(folders.data);
    ReceiptStore::setFolder(folders.data);
    FileManager::instance()->setFolder(folders.cache);
    // The language screen is seen only while no language is stored, so a tour to it stores none.
    if (parser.isSet(languageOption) && parser.value(tourOption) != QLatin1String("language"))
        KeyValueStore(folders.config, SessionManager::STORE).setValue(SessionManager::KEY_LANGUAGE, parser.value(languageOption));

    // The composition root: the services in the order they depend on each other. The session
    // (stored language, connectivity) has its folder from above; the feeds ask the session; the
    // lifecycle owner and the router come last and are handed over; the theme, which needs the
    // screen and the fonts, before the view. The map tables load on first use, when a map screen is
    // first shown.
    static_cast<void>(DataManager::instance()); // made here, before what asks it
    Vendolo vendolo;
    Vendolo::setInstance(&vendolo);
    Main main;
    Main::setInstance(&main);
    QObject::connect(&vendolo, &Vendolo::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&main, &Main::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &vendolo, &Vendolo::applicationStateChanged);
    vendolo.startUp();
    // A kiosk opens no link itself: what a visitor taps is shown as a code, and a while without
    // input brings it back to its start.
    const bool kiosk = Settings::kiosk();
    LinkOpener::instance()->setKiosk(kiosk);
    std::unique_ptr<IdleWatch> idle;
    if (kiosk && !scripted) {
        idle = std::make_unique<IdleWatch>(Settings::idleTimeoutSeconds() * 1000);
        app.installEventFilter(idle.get());
        main.watchIdle(idle.get());
    }
    // The promotional link, once per launch; scripted runs and kiosks never open one.
    if (!scripted && !kiosk)
        DataManager::instance()->openStartupLink();

    // A link given at start opens once the first screen is up (after the language, on a first start).
    if (!startLink.isEmpty() && !parser.isSet(selfTestOption))
        main.openLink(startLink);
    if (!fontsOnThisThread)
        MallTheme::instance()->start(QGuiApplication::primaryScreen());
    // What the views draw from outside their files: the plans, and the pictures seen online, which
    // are kept in the cache folder beside the content copies.
    MapImages::install(&engine);
    PictureNetwork::install(&engine, QDir(folders.cache).filePath(QStringLiteral("pictures")));
    QQuickView view(&engine, nullptr);
    view.setTitle(QStringLiteral("Vendolo"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setColor(Qt::black);
    view.resize(windowWidth, windowHeight);
    // The stage and the root have their final size before the first item is made, so that every
    // skin and layout is computed once, at that size.
    Stage::instance()->resize(view.width(), view.height());
    Stage::instance()->awaitFirstFrame(&view);
    view.setInitialProperties({{QStringLiteral("width"), view.width()}, {QStringLiteral("height"), view.height()}});
    // The window's icon, drawn from a picture, is given once the first frame is up: making it loads
    // the icon plugins.
    QObject::connect(
        Stage::instance(), &Stage::firstFrameDrawnChanged, &app,
        [] {
            if (Stage::instance()->firstFrameDrawn() && QGuiApplication::windowIcon().isNull())
                QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/vendolo/" VENDOLO_APP_ID ".svg")));
        },
        Qt::QueuedConnection);
    QObject::connect(&view, &QQuickWindow::sceneGraphInitialized, &vendolo, &Vendolo::contextCreated);
    QObject::connect(&view, &QQuickWindow::sceneGraphError, &vendolo, [&vendolo] { vendolo.contextLost(); });
    QObject::connect(&view, &QQuickWindow::widthChanged, &vendolo, [&] { vendolo.resize(view.size()); });
    QObject::connect(&view, &QQuickWindow::heightChanged, &vendolo, [&] { vendolo.resize(view.size()); });
    QObject::connect(view.engine(), &QQmlEngine::quit, &app, &QCoreApplication::quit);
    // The view waits here for what the loader thread is still reading of Main's files. Once they are
    // read, that thread reads the first screen's, while this one makes Main's items (rather than
    // after them, when the navigator asks for the screen).
    const QQmlComponent mainRead(&engine, mainFile);
    const QQmlComponent firstScreenRead(&engine, QUrl(ScreenCatalog::sourceFor(Main::firstScreen())),
                                        QQmlComponent::Asynchronous);
    view.setSource(mainFile);
    if (view.status() != QQuickView::Ready)
        return 1;
    QObject::connect(&forwarder, &LinkForwarder::linkReceived, &main, &Main::openLink);
    QObject::connect(&forwarder, &LinkForwarder::activationRequested, &view, [&view] {
        if (view.windowStates() & Qt::WindowMinimized)
            view.setWindowStates(view.windowStates() & ~Qt::WindowMinimized);
        view.raise();
        view.requestActivate();
        qCDebug(lcMain) << "brought to the front by a later start";
    });
    // Once the skins its first frame shows have come from the picture thread.
    Stage::instance()->showOnceReady(&view, kiosk && !scripted);
    // Start-up timing ends with the first frame: the process says when the frame was swapped (the
    // monotonic clock, in nanoseconds) and leaves, before any work that waits for that frame, without
    // tearing down what it built (the start-up benchmark's baseline program does the same).
    if (parser.isSet(firstFrameOption))
        QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [] { FirstFrame::sayAndLeave(); },
                         Qt::DirectConnection);

    ScreenTour tour(&view, &main);
    int result = 0;
    // Queued: a tour that cannot start finishes before the event loop runs, where a quit is lost.
    QObject::connect(
        &tour, &ScreenTour::finished, &app,
        [&](bool ok) {
            result = ok ? 0 : 1;
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    if (parser.isSet(tourOption))
        tour.capture(parser.value(tourOption),
                     parser.isSet(checkTextOption) && !parser.isSet(outOption) ? QString() : parser.value(outOption),
                     parser.value(waitOption).toInt(), parser.isSet(checkTextOption));
    else if (parser.isSet(selfTestOption))
        tour.selfTest();

    const int code = app.exec();
    return scripted ? result : code;
}
