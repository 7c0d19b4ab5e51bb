// The core's folders are layers: a file includes only headers of its own folder and of folders
// declared below its own in src/core/layers.txt, so no include circle of any length can form.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the declared order: one line per layer, bottom first; folders named on one line are peers,
// which may not include each other. '#' starts a comment.
QHash<QString, int> readLayers(const QString &path, QStringList &problems)
{
    QHash<QString, int> rank;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problems << QStringLiteral("%1: cannot be read").arg(path);
        return rank;
    }
    int level = 0;
    int lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(file.readLine()).section(QLatin1Char('#'), 0, 0).simplified();
        if (line.isEmpty())
            continue;
        for (const QString &folder : line.split(QLatin1Char(' '))) {
            if (rank.contains(folder))
                problems << QStringLiteral("%1:%2: %3 is declared twice").arg(path).arg(lineNo).arg(folder);
            rank.insert(folder, level);
        }
        ++level;
    }
    return rank;
}

// Every include of a core folder that is not below the includer's, as "file:line: ..." texts.
QStringList layerProblems(const QString &coreDir)
{
    QStringList problems;
    const QDir core(coreDir);
    const QHash<QString, int> rank = readLayers(core.filePath(QStringLiteral("layers.txt")), problems);

    const QStringList folders = core.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        if (!rank.contains(folder))
            problems << QStringLiteral("%1: folder %2 has no place in layers.txt").arg(coreDir, folder);
    }
    for (auto it = rank.cbegin(); it != rank.cend(); ++it) {
        if (!folders.contains(it.key()))
            problems << QStringLiteral("layers.txt names %1, which is not a folder of the core").arg(it.key());
    }

    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"]+)\")"));
    QDirIterator files(coreDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = core.relativeFilePath(path);
        const QString own = relative.section(QLatin1Char('/'), 0, 0);
        if (!relative.contains(QLatin1Char('/')) || !rank.contains(own))
            continue; // files at the core's top or in an undeclared folder are reported above
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            problems << QStringLiteral("%1: cannot be read").arg(relative);
            continue;
        }
        int lineNo = 0;
        while (!file.atEnd()) {
            ++lineNo;
            const QString line = QString::fromUtf8(file.readLine());
            const QRegularExpressionMatch m = include.match(line);
            if (!m.hasMatch())
                continue;
            const QString target = m.captured(1);
            if (target.contains(QLatin1String(".."))) {
                problems << QStringLiteral("%1:%2: includes %3 by a relative path; name the folder instead")
                                .arg(relative).arg(lineNo).arg(target);
                continue;
            }
            const QString folder = target.section(QLatin1Char('/'), 0, 0);
            if (!target.contains(QLatin1Char('/')) || folder == own || !rank.contains(folder))
                continue; // its own folder, or not a core header
            if (rank.value(folder) >= rank.value(own)) {
                problems << QStringLiteral("%1:%2: includes %3, but %4 is not below %5 in layers.txt")
                                .arg(relative).arg(lineNo).arg(target, folder, own);
            }
        }
    }
    problems.sort();
    return problems;
}

void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), qint64(text.size()));
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    // The rule itself, on a small tree: an include upwards, one between peers, a relative one and
    // an undeclared folder are reported with file and line; includes downwards and of Qt are not.
    void aSmallTreeShowsEveryKindOfFault()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        write(root + QStringLiteral("/layers.txt"), "# bottom first\nbase\nleft right  # peers\ntop\n");
        write(root + QStringLiteral("/base/Base.h"), "#pragma once\n#include <QString>\n#include \"base/Other.h\"\n");
        write(root + QStringLiteral("/base/Base.cpp"), "#include \"base/Base.h\"\n\n#include \"top/Top.h\"\n");
        write(root + QStringLiteral("/left/Left.h"), "#include \"base/Base.h\"\n#include \"right/Right.h\"\n");
        write(root + QStringLiteral("/right/Right.h"), "#include \"../base/Base.h\"\n");
        write(root + QStringLiteral("/top/Top.h"), "#include \"left/Left.h\"\n#include \"right/Right.h\"\n");
        write(root + QStringLiteral("/stray/Stray.h"), "#include \"top/Top.h\"\n");

        const QStringList problems = layerProblems(root);
        QCOMPARE(problems.size(), 4);
        QVERIFY2(problems.at(0).startsWith(root + QStringLiteral(": folder stray")), qPrintable(problems.at(0)));
        QVERIFY2(problems.at(1).startsWith(QStringLiteral("base/Base.cpp:3: includes top/Top.h")),
                 qPrintable(problems.at(1)));
        QVERIFY2(problems.at(2).startsWith(QStringLiteral("left/Left.h:2: includes right/Right.h")),
                 qPrintable(problems.at(2)));
        QVERIFY2(problems.at(3).startsWith(QStringLiteral("right/Right.h:1: includes ../base/Base.h")),
                 qPrintable(problems.at(3)));
    }

    void theCoreKeepsItsLayers()
    {
        const QStringList problems = layerProblems(QStringLiteral(VENDOLO_CORE_DIR));
        for (const QString &problem : problems)
            qInfo().noquote() << problem; // the failure message alone would be cut short
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 includes point up or sideways").arg(problems.size())));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
