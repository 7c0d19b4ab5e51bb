// The persistent stores: what is written is there for the next reader, a write is atomic, and an
// unreadable file is never destroyed.
#include "TestSupport.h"
#include "storage/FileManager.h"
#include "storage/KeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Writer { Store, DocumentCopy };
// How the child process is kept from writing; both bind root as they bind anyone.
enum class Limit {
    FileSize, // files may not grow past a few kilobytes, as on a full disk
    NoNewFile, // no file can be opened at all, so the write fails before it touches anything
};

} // namespace
Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Limit)
namespace {

const QString COPY = QStringLiteral("local/xml/ita/news.xml");

// Writes the small first value, then runs the big second write in a child process under the limit.
// The child's exit status: 0 when the write failed and the store still held the old value, 1 when it
// claimed success, 2 when it failed but changed the value anyway.
int writeBeyondTheLimit(Writer writer, const QByteArray &small, const QByteArray &big, Limit kind = Limit::FileSize)
{
    const auto write = [writer](const QByteArray &text) {
        if (writer == Writer::DocumentCopy)
            return FileManager::instance()->saveXML(COPY, QString::fromUtf8(text));
        return KeyValueStore(Settings::folders().config, QStringLiteral("settings")).setValue(QStringLiteral("language"), QString::fromUtf8(text));
    };
    if (!write(small))
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        // The store reads its file before the limit is set.
        KeyValueStore store(Settings::folders().config, QStringLiteral("settings"));
        if (kind == Limit::FileSize) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
        } else {
            // The lowest free descriptor becomes the limit: every lower one is in use, none may be
            // opened at or above it.
            const int next = dup(0);
            close(next);
            const rlimit limit{rlim_t(next), rlim_t(next)};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        if (writer == Writer::DocumentCopy)
            _exit(FileManager::instance()->saveXML(COPY, QString::fromUtf8(big)) ? 1 : 0);
        if (store.setValue(QStringLiteral("language"), QString::fromUtf8(big)))
            _exit(1);
        _exit(store.value(QStringLiteral("language")).toString().toUtf8() == small ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

QByteArray readBack(Writer writer)
{
    if (writer == Writer::Store)
        return KeyValueStore(Settings::folders().config, QStringLiteral("settings")).value(QStringLiteral("language")).toString().toUtf8();
    QFile file(QDir(Settings::storageDir()).filePath(COPY));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pathOf(Writer writer)
{
    return writer == Writer::Store ? KeyValueStore(Settings::folders().config, QStringLiteral("settings")).filePath() : QDir(Settings::storageDir()).filePath(COPY);
}

} // namespace

class TestKeyValueStore : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestSupport::Sandbox> m_sandbox;

private slots:
    void init() { m_sandbox = std::make_unique<TestSupport::Sandbox>(); }

    void writtenValuesAreReadByTheNextInstance()
    {
        {
            KeyValueStore store(Settings::folders().config, QStringLiteral("settings"));
            QVERIFY(!store.contains(QStringLiteral("language")));
            QVERIFY(store.setValue(QStringLiteral("language"), QStringLiteral("eng")));
            QVERIFY(store.setValue(QStringLiteral("parkingData"), QJsonObject{{QStringLiteral("color"), 8519851}}));
        }
        KeyValueStore again(Settings::folders().config, QStringLiteral("settings"));
        QCOMPARE(again.value(QStringLiteral("language")).toString(), QStringLiteral("eng"));
        QCOMPARE(again.value(QStringLiteral("parkingData")).toObject().value(QStringLiteral("color")).toInt(), 8519851);
        // Stores are separate files.
        QVERIFY(!KeyValueStore(Settings::folders().data, QStringLiteral("parking")).contains(QStringLiteral("language")));
        // A null value is kept as null, not as a missing key.
        QVERIFY(again.setValue(QStringLiteral("language"), QJsonValue::Null));
        QVERIFY(KeyValueStore(Settings::folders().config, QStringLiteral("settings")).value(QStringLiteral("language")).isNull());
    }

    void unreadableFileIsMovedAsideNotOverwritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncated json") << QByteArray("{\"language\": \"en");
        QTest::newRow("not an object") << QByteArray("[1,2,3]");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12);
    }
    void unreadableFileIsMovedAsideNotOverwritten()
    {
        QFETCH(QByteArray, bytes);
        const QString path = KeyValueStore(Settings::folders().config, QStringLiteral("settings")).filePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read; moved to")));
        KeyValueStore store(Settings::folders().config, QStringLiteral("settings"));
        QVERIFY(!store.contains(QStringLiteral("language")));
        QVERIFY(store.setValue(QStringLiteral("language"), QStringLiteral("ita")));
        const QStringList aside = QDir(QFileInfo(path).absolutePath())
                                      .entryList({QStringLiteral("settings.json.unreadable-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(QFileInfo(path).absolutePath() + QLatin1Char('/') + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QCOMPARE(KeyValueStore(Settings::folders().config, QStringLiteral("settings")).value(QStringLiteral("language")).toString(), QStringLiteral("ita"));
    }

    // A write that cannot even begin (no file can be opened) fails, and the old file stays.
    void aFailedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("store") << Writer::Store;
        QTest::newRow("document copy") << Writer::DocumentCopy;
    }
    void aFailedWriteKeepsTheOldFile()
    {
        QFETCH(Writer, writer);
        const QByteArray first = writer == Writer::Store ? QByteArray("first") : QByteArray("<data>first</data>");
        QCOMPARE(writeBeyondTheLimit(writer, first, "<data>second</data>", Limit::NoNewFile), 0);
        QCOMPARE(readBack(writer), first);
    }

    void aWriteCutShortFailsAndKeepsTheOldValue_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("store") << Writer::Store;
        QTest::newRow("document copy") << Writer::DocumentCopy;
    }
    void aWriteCutShortFailsAndKeepsTheOldValue()
    {
        QFETCH(Writer, writer);
        const QByteArray small = writer == Writer::Store ? QByteArray("ita") : QByteArray("<data/>");
        const QByteArray big = "<data>" + QByteArray(200000, 'x') + "</data>";
        QCOMPARE(writeBeyondTheLimit(writer, small, big), 0);
        QCOMPARE(readBack(writer), small);
        // The cut temporary file is gone too.
        const QFileInfo target(pathOf(writer));
        QCOMPARE(target.dir().entryList({target.fileName() + QStringLiteral(".*")}, QDir::Files), QStringList());
    }

    // Two writers of one store (two processes, or two objects opened at once) both keep their keys:
    // each write is made, under the store's lock, to the file as it is then. While another holds
    // the lock, a write fails and changes nothing.
    void writersOfOneStoreKeepEachOthersKeys()
    {
        KeyValueStore first(Settings::folders().config, QStringLiteral("settings"));
        KeyValueStore second(Settings::folders().config, QStringLiteral("settings"));
        QVERIFY(first.setValue(QStringLiteral("language"), QStringLiteral("eng")));
        QVERIFY(second.setValue(QStringLiteral("other"), 1));
        QVERIFY(first.setValue(QStringLiteral("third"), true));
        const KeyValueStore read(Settings::folders().config, QStringLiteral("settings"));
        QCOMPARE(read.value(QStringLiteral("language")).toString(), QStringLiteral("eng"));
        QCOMPARE(read.value(QStringLiteral("other")).toInt(), 1);
        QCOMPARE(read.value(QStringLiteral("third")).toBool(), true);

        QLockFile held(read.filePath() + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write store .* lock")));
        QVERIFY(!second.setValue(QStringLiteral("language"), QStringLiteral("ita")));
        held.unlock();
        QCOMPARE(KeyValueStore(Settings::folders().config, QStringLiteral("settings")).value(QStringLiteral("language")).toString(), QStringLiteral("eng"));
        QVERIFY(!QFileInfo::exists(read.filePath() + QStringLiteral(".lock")));
    }

    void aFileThatCannotBeOpenedIsLeftAloneAndNotWrittenOver()
    {
        const QString path = KeyValueStore(Settings::folders().config, QStringLiteral("settings")).filePath();
        // A folder where the file should be: it exists, it cannot be opened as a file.
        QVERIFY(QDir().mkpath(path));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be opened")));
        KeyValueStore store(Settings::folders().config, QStringLiteral("settings"));
        QVERIFY(!store.contains(QStringLiteral("language")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be opened")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("over a file that cannot be read")));
        QVERIFY(!store.setValue(QStringLiteral("language"), QStringLiteral("eng")));
        QVERIFY(!store.contains(QStringLiteral("language")));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QFileInfo(path).dir().entryList({QStringLiteral("*.unreadable-*")}, QDir::AllEntries), QStringList());
    }

    // Every start reads the stored language and the parking: a read writes nothing in the store's
    // folder (no lock file comes and goes) while no unfinished write left a temporary file there.
    void aReadLeavesTheFolderAsItIs()
    {
        const QString folder = Settings::folders().config;
        QVERIFY(KeyValueStore(folder, QStringLiteral("settings")).setValue(QStringLiteral("language"), QStringLiteral("ita")));
        QFileSystemWatcher watcher({folder});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        QCOMPARE(KeyValueStore(folder, QStringLiteral("settings")).value(QStringLiteral("language")).toString(),
                 QStringLiteral("ita"));
        QVERIFY(KeyValueStore(folder, QStringLiteral("absent")).value(QStringLiteral("language")).isUndefined());
        QVERIFY(!changed.wait(300));
    }

    void temporariesOfAKilledWriteAreRemoved_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("store, at open") << Writer::Store;
        QTest::newRow("document copy, at the next write") << Writer::DocumentCopy;
    }
    void temporariesOfAKilledWriteAreRemoved()
    {
        QFETCH(Writer, writer);
        const QString path = pathOf(writer);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QStringList stale{QStringLiteral(".aB3dE9"), QStringLiteral(".Zz0000")};
        const QStringList kept{QStringLiteral(".unreadable-20260101T000000000"), QStringLiteral(".bak"),
                               QStringLiteral(".aB3dE9x")};
        for (const QString &suffix : stale + kept) {
            QFile f(path + suffix);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("half a write");
        }
        if (writer == Writer::Store)
            QVERIFY(!KeyValueStore(Settings::folders().config, QStringLiteral("settings")).contains(QStringLiteral("language")));
        else
            QVERIFY(FileManager::instance()->saveXML(COPY, QStringLiteral("<data/>")));
        for (const QString &suffix : stale)
            QVERIFY2(!QFile::exists(path + suffix), qPrintable(suffix));
        for (const QString &suffix : kept)
            QVERIFY2(QFile::exists(path + suffix), qPrintable(suffix));
    }
};

QTEST_GUILESS_MAIN(TestKeyValueStore)
#include "tst_keyvaluestore.moc"
