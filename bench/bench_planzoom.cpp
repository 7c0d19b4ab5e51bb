// Frames of the route screen while two fingers zoom its plan, on the software renderer: the real
// PathFinder screen in an offscreen window, showing T12 with the same-floor route from T111 (plan,
// route line, both markers and labels). Each iteration hands the viewport one pinch event through
// its zoom API and renders a frame; the figures are wall time and the CPU time of the whole process
// (the raster engine spreads the scaling of large pictures over several threads). Beside it, in the
// same run: the same screen with nothing changed (a frame at rest, the baseline; the renderer
// repaints only what changed, so this is little more than the copy of the window's pixels that
// every figure includes) and a one-finger pan of the plan held at zoom 2.5 (the content moved but
// not rescaled).
#include "MapsTypes.h"
#include "Stage.h"
#include "plan/PlanViewport.h"
#include "session/SessionManager.h"
#include "foundation/Settings.h"
#include "routing/PathFinderController.h"
#include "theme/MallTheme.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

Q_IMPORT_QML_PLUGIN(VendoloPlugin)

namespace {

// One window per screen size, kept for the whole run.
struct RouteWindow
{
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> screen;
    PathFinderController *rules = nullptr;
    PlanViewport *viewport = nullptr;
    QPointF centre;
};

QQmlEngine *engine()
{
    static QQmlEngine *e = [] {
        auto *created = new QQmlEngine;
        created->addImportPath(QStringLiteral("qrc:/qt/qml"));
        MapImages::install(created);
        return created;
    }();
    return e;
}

void waitFor(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Closed before the application goes.
std::map<int, RouteWindow> s_windows;

RouteWindow *routeWindow(int width)
{
    const int height = width * 16 / 9;
    // The stage is one for all windows: it follows the one being measured.
    Stage::instance()->resize(width, height);
    if (auto it = s_windows.find(width); it != s_windows.end()) {
        QCoreApplication::processEvents();
        return it->second.viewport ? &it->second : nullptr;
    }
    RouteWindow &w = s_windows[width];
    QQmlComponent component(engine());
    component.setData("import QtQuick\nimport Vendolo\nPathFinder { screenId: \"pathfinder\" }", QUrl());
    w.screen.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!w.screen) {
        std::fprintf(stderr, "bench_planzoom: %s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    w.window = std::make_unique<QQuickWindow>();
    w.window->resize(width, height);
    w.screen->setSize(QSizeF(width, height));
    w.screen->setParentItem(w.window->contentItem());
    w.window->show();
    w.rules = w.screen->property("controller").value<PathFinderController *>();
    auto *view = w.screen->property("planView").value<QQuickItem *>();
    w.viewport = view ? view->property("viewport").value<PlanViewport *>() : nullptr;
    if (!w.rules || !w.viewport) {
        std::fprintf(stderr, "bench_planzoom: the route screen has no controller or viewport\n");
        return nullptr;
    }
    w.rules->scene()->setSettleDelay(0);
    QMetaObject::invokeMethod(w.screen.get(), "showing");
    w.rules->update(QStringLiteral("T12"), QStringLiteral("shop"));
    waitFor([&] { return w.rules->gridReady() && w.viewport->placed(); });
    w.rules->findPathFrom(QStringLiteral("T111"));
    waitFor([&] { return w.rules->scene()->routeVisible(); });
    // Every picture decoded and drawn once before anything is timed.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        (void)w.window->grabWindow();
    }
    if (!w.viewport->placed() || !w.rules->scene()->routeVisible()) {
        std::fprintf(stderr, "bench_planzoom: the route did not show at width %d\n", width);
        w.viewport = nullptr;
        return nullptr;
    }
    // The fingers' centre: the middle of the plan as it rests.
    const QRectF bound = w.viewport->bound();
    w.centre = bound.center();
    return &w;
}

void frame(RouteWindow &w, benchmark::State &state)
{
    const QImage image = w.window->grabWindow();
    if (image.isNull())
        state.SkipWithError("no frame rendered");
    benchmark::DoNotOptimize(image.constBits());
}

// The pinch goes from scale 1 to 4 and back, in steps of 3 % per event, as fingers do.
constexpr qreal STEP = 1.03;
constexpr qreal TOP_SCALE = 4;

void BM_RestFrame(benchmark::State &state)
{
    RouteWindow *w = routeWindow(int(state.range(0)));
    if (!w) {
        state.SkipWithError("route screen not shown");
        return;
    }
    w->viewport->reset();
    for (auto _ : state)
        frame(*w, state);
}

void BM_PanZoomedFrame(benchmark::State &state)
{
    RouteWindow *w = routeWindow(int(state.range(0)));
    if (!w) {
        state.SkipWithError("route screen not shown");
        return;
    }
    w->viewport->reset();
    w->viewport->zoom(PlanViewport::Begin, 2.5, 2.5, w->centre);
    w->viewport->zoom(PlanViewport::End, 1, 1, w->centre);
    // Four pixels per event, back and forth across the zoomed plan.
    qreal dx = 4;
    for (auto _ : state) {
        const qreal before = w->viewport->x();
        w->viewport->pan(dx, 0);
        if (w->viewport->x() == before) {
            dx = -dx;
            w->viewport->pan(dx, 0);
        }
        frame(*w, state);
    }
    w->viewport->reset();
}

void BM_PinchFrame(benchmark::State &state)
{
    RouteWindow *w = routeWindow(int(state.range(0)));
    if (!w) {
        state.SkipWithError("route screen not shown");
        return;
    }
    w->viewport->reset();
    w->viewport->zoom(PlanViewport::Begin, 1, 1, w->centre);
    qreal factor = STEP;
    for (auto _ : state) {
        if (w->viewport->scaleX() * factor > TOP_SCALE)
            factor = 1 / STEP;
        else if (w->viewport->scaleX() * factor < 1)
            factor = STEP;
        w->viewport->zoom(PlanViewport::Update, factor, factor, w->centre);
        frame(*w, state);
    }
    w->viewport->zoom(PlanViewport::End, 1, 1, w->centre);
    w->viewport->reset();
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(320)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime()->MeasureProcessCPUTime();
}
BENCHMARK(BM_RestFrame)->Apply(sizes);
BENCHMARK(BM_PanZoomedFrame)->Apply(sizes);
BENCHMARK(BM_PinchFrame)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QTemporaryDir storage;
    Settings::Values v = Settings::defaults();
    v.storageDir = storage.path();
    v.packagedDir = QStringLiteral(VENDOLO_ASSETS_DIR);
    Settings::set(v);
    MallTheme::instance()->start(QGuiApplication::primaryScreen());
    SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_windows.clear();
    delete engine();
    return 0;
}
