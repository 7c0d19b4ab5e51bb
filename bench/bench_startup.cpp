// Whole-process start-up to the first frame, offscreen: the app against the smallest Qt Quick
// program, run alternately in the same session so both see the same machine. Prints the medians and
// their ratio.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double runOnce(const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        return -1;
    }
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    QTemporaryDir storage;
    // A stored language, so the app starts on the home screen as it does on every later launch.
    const QStringList appArgs = {QStringLiteral("--quit-after-first-frame"), QStringLiteral("--storage-dir"),
                                 storage.path(), QStringLiteral("--origin"), QStringLiteral("http://127.0.0.1:9")};
    std::vector<double> appTimes, baseTimes;
    runOnce(QStringLiteral(VENDOLO_APP), appArgs); // warm the file cache for both
    runOnce(QStringLiteral(MINIMAL_QUICK), {});
    for (int i = 0; i < runs; ++i) {
        baseTimes.push_back(runOnce(QStringLiteral(MINIMAL_QUICK), {}));
        appTimes.push_back(runOnce(QStringLiteral(VENDOLO_APP), appArgs));
    }
    const double a = median(appTimes), b = median(baseTimes);
    std::printf("start-up to first frame, median of %d runs\n", runs);
    std::printf("  minimal Qt Quick program: %8.1f ms\n", b);
    std::printf("  vendolo (42 screens):     %8.1f ms\n", a);
    std::printf("  ratio:                    %8.2fx\n", a / b);
    return 0;
}
