// The search lists' filter, per keystroke, at 2400 records: the directory list model (names folded
// once when the list loads; a keystroke removes or inserts only the rows that change) beside a bare
// loop of case-insensitive QString::contains() over the same names, in one run. The keystrokes type
// a name and take it back, letter by letter, so that the match narrows and widens in turn.
#include "directory/DirectoryListModel.h"

#include <QStringList>
#include <QVariantMap>

#include <benchmark/benchmark.h>

namespace {

constexpr int RECORDS = 2400;

// Names of one to three words drawn from syllables, in mixed capitals, as a directory has.
QStringList names()
{
    static const char *const syllables[] = {"ben", "ZA", "ra", "Tos", "ca", "mo", "Ri", "na", "el",
                                            "lo", "Sar", "to", "fi", "Or", "di", "ve", "Lu", "ce"};
    QStringList out;
    unsigned seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int i = 0; i < RECORDS; ++i) {
        QString name;
        const int words = 1 + int(next() % 3);
        for (int w = 0; w < words; ++w) {
            if (w)
                name += QLatin1Char(' ');
            const int parts = 2 + int(next() % 2);
            for (int p = 0; p < parts; ++p)
                name += QLatin1String(syllables[next() % (sizeof syllables / sizeof *syllables)]);
        }
        out.append(name);
    }
    return out;
}

QStringList keystrokes()
{
    const QString typed = QStringLiteral("Sarto");
    QStringList out;
    for (int n = 1; n <= typed.size(); ++n)
        out.append(typed.left(n));
    for (int n = typed.size() - 1; n >= 0; --n)
        out.append(typed.left(n));
    return out;
}

void BM_ListModelFilter(benchmark::State &state)
{
    QVariantList records;
    for (const QString &name : names())
        records.append(QVariantMap{{QStringLiteral("name"), name}});
    DirectoryListModel model;
    model.setRecords(records);
    const QStringList keys = keystrokes();
    qsizetype k = 0;
    for (auto _ : state) {
        model.filter(keys.at(k));
        benchmark::DoNotOptimize(model.count());
        k = (k + 1) % keys.size();
    }
}

void BM_BareCaseInsensitiveContains(benchmark::State &state)
{
    const QStringList all = names();
    const QStringList keys = keystrokes();
    qsizetype k = 0;
    for (auto _ : state) {
        QList<int> rows;
        rows.reserve(all.size());
        const QString &text = keys.at(k);
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).contains(text, Qt::CaseInsensitive))
                rows.append(i);
        benchmark::DoNotOptimize(rows.size());
        k = (k + 1) % keys.size();
    }
}

} // namespace

BENCHMARK(BM_BareCaseInsensitiveContains)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListModelFilter)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
