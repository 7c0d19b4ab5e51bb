// From a chosen start to the route picture ready on the route screen: the grid search, the line
// painted over the grid and handed to the picture store, for starts all over the ground floor
// towards T12, on a phone (plan 320 wide) and on a tablet (plan 1000 wide). The search alone over the
// same grid is measured beside it as the baseline: the difference is what drawing the route costs.
#include "session/SessionManager.h"
#include "foundation/Settings.h"
#include "site/MapSite.h"
#include "routing/PathFinderController.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QStringList starts()
{
    QStringList codes;
    for (int n = 1; n <= 111; n += 5)
        if (n != 12)
            codes << QStringLiteral("T%1").arg(n);
    return codes;
}

// A route screen showing T12 alone, its plan settled and its grid read.
std::unique_ptr<PathFinderController> settledOnT12(qreal planWidth)
{
    auto c = std::make_unique<PathFinderController>();
    c->scene()->setPlanWidth(planWidth);
    c->scene()->setSettleDelay(0);
    c->update(QStringLiteral("T12"), QStringLiteral("shop"));
    while (!c->gridReady())
        QCoreApplication::processEvents();
    return c;
}

void BM_FindPathToRoutePicture(benchmark::State &state)
{
    auto c = settledOnT12(qreal(state.range(0)));
    const QStringList codes = starts();
    qsizetype i = 0;
    for (auto _ : state) {
        c->findPathFrom(codes.at(i++ % codes.size()));
        benchmark::DoNotOptimize(c->scene()->routePicture());
    }
    state.counters["solved"] = c->result() == QLatin1String("solved");
}
BENCHMARK(BM_FindPathToRoutePicture)->Arg(320)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SearchAlone(benchmark::State &state)
{
    std::unique_ptr<AStarMap> grid = MapSite::readGrid(0, 1000);
    QList<QPoint> from;
    for (const QString &code : starts())
        from << *MapSite::tile(code);
    const QPoint to = *MapSite::tile(QStringLiteral("T12"));
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(grid->solve(from.at(i++ % from.size()), to, false));
}
BENCHMARK(BM_SearchAlone)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir storage;
    Settings::Values v = Settings::defaults();
    v.storageDir = storage.path();
    v.packagedDir = QStringLiteral(VENDOLO_ASSETS_DIR);
    Settings::set(v);
    SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
