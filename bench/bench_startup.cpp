// Whole-process start-up to the first frame, offscreen: the app on the home screen (a language
// stored, as on every launch after the first) and on the language screen (the first launch), each
// against the smallest Qt Quick program, run in turn in the same session so that all see the same
// machine. Prints, for each, the median wall time and the median peak resident memory, and their
// ratios to the minimal program's. VENDOLO_BIN names another build of the app to time.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    double ms = -1;
    double peakMiB = -1;
};

// One start to the first frame: wall time, and the child's peak resident set (from wait4).
Run runOnce(const QString &program, const QStringList &args)
{
    QList<QByteArray> bytes{program.toLocal8Bit()};
    for (const QString &a : args)
        bytes.append(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        return {};
    }
    return {t.nsecsElapsed() / 1e6, usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

struct Series
{
    const char *label;
    QString program;
    QStringList args;
    std::vector<double> ms, mib;
    void run()
    {
        const Run r = runOnce(program, args);
        if (r.ms < 0)
            std::exit(1);
        ms.push_back(r.ms);
        mib.push_back(r.peakMiB);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    // Another build of the app may be timed instead (VENDOLO_BIN), to set two builds side by side.
    const QString app = qEnvironmentVariable("VENDOLO_BIN", QStringLiteral(VENDOLO_APP));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    // A storage folder with a stored language (written by a tour of the home screen, as the app
    // stores it), and an empty one.
    QTemporaryDir stored, empty;
    const QString origin = QStringLiteral("http://127.0.0.1:9");
    QProcess tour;
    tour.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tour.start(app, {QStringLiteral("--storage-dir"), stored.path(), QStringLiteral("--origin"), origin,
                     QStringLiteral("--language"), QStringLiteral("eng"), QStringLiteral("--tour"), QStringLiteral("home"),
                     QStringLiteral("--wait"), QStringLiteral("0"), QStringLiteral("--out"),
                     QDir(stored.path()).filePath(QStringLiteral("home.png"))});
    if (!tour.waitForFinished(60000) || tour.exitCode() != 0) {
        std::fprintf(stderr, "could not store a language\n");
        return 1;
    }
    const auto appArgs = [&origin](const QString &storage) {
        return QStringList{QStringLiteral("--quit-after-first-frame"), QStringLiteral("--storage-dir"), storage,
                           QStringLiteral("--origin"), origin};
    };
    Series minimal{"minimal Qt Quick program", QStringLiteral(MINIMAL_QUICK), {}, {}, {}};
    Series home{"vendolo, home screen", app, appArgs(stored.path()), {}, {}};
    Series language{"vendolo, language screen", app, appArgs(empty.path()), {}, {}};

    // Warms the file cache for all three.
    minimal.run();
    home.run();
    language.run();
    for (Series *s : {&minimal, &home, &language}) {
        s->ms.clear();
        s->mib.clear();
    }
    for (int i = 0; i < runs; ++i) {
        minimal.run();
        home.run();
        minimal.run();
        language.run();
    }
    const double baseMs = median(minimal.ms), baseMiB = median(minimal.mib);
    std::printf("start-up to first frame, medians of %d runs (the minimal program run before each)\n", runs);
    std::printf("  %-28s %8s %6s %10s %6s\n", "", "ms", "ratio", "peak MiB", "ratio");
    for (const Series *s : {&minimal, &home, &language}) {
        const double ms = median(s->ms), mib = median(s->mib);
        std::printf("  %-28s %8.1f %5.2fx %10.1f %5.2fx\n", s->label, ms, ms / baseMs, mib, mib / baseMiB);
    }
    return 0;
}
