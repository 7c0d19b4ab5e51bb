// Start-up to the first frame, offscreen: the app on the home screen (a language stored, as on every
// launch after the first) and on the language screen (the first launch), each against the smallest
// Qt Quick program, run in turn in the same session so that all see the same machine. Prints, for
// each, the median time from the start of the process to its first frame (as the process reports
// it), the median time of the whole run (which adds the system's tearing down of the process), the
// median peak resident memory, and their ratios to the minimal program's. VENDOLO_BIN names another
// build of the app to time.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "foundation/FirstFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    double frameMs = -1; // from the start to the first frame, as the process reports it
    double ms = -1;      // the whole run, to the process's end
    double peakMiB = -1;
};

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// One start to the first frame: the moment the process says it drew it ("first frame at" and the
// monotonic clock in nanoseconds on its standard output), the wall time to its end, and its peak
// resident set (from wait4).
Run runOnce(const QString &program, const QStringList &args)
{
    QList<QByteArray> bytes{program.toLocal8Bit()};
    for (const QString &a : args)
        bytes.append(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const double started = monotonicMs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    QByteArray said;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        return {};
    }
    const double ended = monotonicMs();
    const qsizetype at = said.indexOf(FirstFrame::FIRST_FRAME_AT);
    if (at < 0) {
        std::fprintf(stderr, "%s did not say when it drew its first frame\n", qPrintable(program));
        return {};
    }
    const double frame = said.mid(at + QByteArrayView(FirstFrame::FIRST_FRAME_AT).size()).trimmed().toLongLong() / 1e6;
    return {frame - started, ended - started, usage.ru_maxrss / 1024.0};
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
    std::vector<double> frameMs, ms, mib;
    void run()
    {
        const Run r = runOnce(program, args);
        if (r.ms < 0)
            std::exit(1);
        frameMs.push_back(r.frameMs);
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
    Series minimal{"minimal Qt Quick program", QStringLiteral(MINIMAL_QUICK), {}, {}, {}, {}};
    Series home{"vendolo, home screen", app, appArgs(stored.path()), {}, {}, {}};
    Series language{"vendolo, language screen", app, appArgs(empty.path()), {}, {}, {}};

    // Warms the file cache for all three.
    minimal.run();
    home.run();
    language.run();
    for (Series *s : {&minimal, &home, &language}) {
        s->frameMs.clear();
        s->ms.clear();
        s->mib.clear();
    }
    for (int i = 0; i < runs; ++i) {
        minimal.run();
        home.run();
        minimal.run();
        language.run();
    }
    const double baseFrame = median(minimal.frameMs), baseMs = median(minimal.ms), baseMiB = median(minimal.mib);
    std::printf("start-up, medians of %d runs (the minimal program run before each)\n", runs);
    std::printf("  %-28s %14s %6s %10s %6s %10s %6s\n", "", "to 1st frame", "ratio", "whole run", "ratio",
                "peak MiB", "ratio");
    for (const Series *s : {&minimal, &home, &language}) {
        const double frame = median(s->frameMs), ms = median(s->ms), mib = median(s->mib);
        std::printf("  %-28s %11.1f ms %5.2fx %7.1f ms %5.2fx %10.1f %5.2fx\n", s->label, frame, frame / baseFrame, ms,
                    ms / baseMs, mib, mib / baseMiB);
    }
    return 0;
}
