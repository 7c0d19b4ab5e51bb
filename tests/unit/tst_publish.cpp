// vendolo-publish's checks on the mall's own content tree and on one broken in every way it looks
// for, and the copy it writes for a static host.
#include "Publisher.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The macro has to expand to a string literal, since it is joined to "/server" when the code is
// compiled. Tests only read this tree; the one that breaks things works on a copy of it.
const QString SERVER = QStringLiteral(VENDOLO_ASSETS_DIR "/server");
const QString CANONICAL = QStringLiteral("http://content.vendolo.example");

// Rebuilds each file's path relative to the source below the target. QVERIFY in a void helper like
// this one returns from the helper alone: the failure is recorded, but the calling test runs on.
void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        // QFile::copy does not create folders, so the parent has to exist first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QVERIFY(QFile::copy(file, target));
    }
}

// A file that cannot be opened reads as empty, just like an empty file, so two missing files would
// compare equal.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Changes the first occurrence only. The text must be present, or the test would go on with a tree
// that lacks the defect it expects to find.
void replaceIn(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes = read(path);
    QVERIFY2(bytes.contains(from), qPrintable(path));
    bytes.replace(bytes.indexOf(from), from.size(), to);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The line of the first occurrence in the file.
qint64 lineOf(const QString &path, const QByteArray &text)
{
    const QByteArray bytes = read(path);
    return bytes.left(bytes.indexOf(text)).count('\n') + 1;
}

} // namespace

// Each test builds its own Publisher and calls check() before it reads the problems or calls
// write(). Output goes to temporary folders that disappear with the test, so the tests do not
// depend on one another's order.
class TestPublish : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::failOnAnyWarning(); }

    // The mall's own tree passes, counted per document and language, and is written under the new
    // origin with an index page for the root.
    void theMallsTreePublishes()
    {
        TestSupport::Sandbox sandbox;
        Publisher publisher(SERVER, CANONICAL);
        publisher.check();
        QVERIFY2(!publisher.hasErrors(), qPrintable(publisher.textReport()));
        QCOMPARE(publisher.counts().size(), 15);
        QVERIFY(publisher.textReport().contains(QLatin1String("app_mobile/xml/ita/stores.xml: 163 entries")));
        QTemporaryDir out;
        QVERIFY(publisher.write(out.path(), QStringLiteral("https://mall.example")));
        const QByteArray stores = read(out.filePath(QStringLiteral("app_mobile/xml/eng/stores.xml")));
        // Together with the next line this shows that the origin was replaced: the new one is
        // there and the old one is gone.
        QVERIFY(stores.contains("https://mall.example/app_mobile/media/"));
        QVERIFY(!stores.contains(CANONICAL.toUtf8()));
        QVERIFY(read(out.filePath(QStringLiteral("index.html"))).contains("<html"));
        const QByteArray picture = read(SERVER + QStringLiteral("/app_mobile/media/gallery/vendolo-01-atrium.jpg"));
        // Guards the comparison below, which would also pass if both reads failed and came back
        // empty.
        QVERIFY(!picture.isEmpty());
        QCOMPARE(read(out.filePath(QStringLiteral("app_mobile/media/gallery/vendolo-01-atrium.jpg"))), picture);
    }

    // The pictures' copies kept apart go beside their pictures, and only there.
    void pictureCopiesGoBesideTheirPictures()
    {
        TestSupport::Sandbox sandbox;
        QTemporaryDir copies;
        const QString gallery = QStringLiteral("app_mobile/media/gallery/");
        const auto put = [&copies](const QString &relative, const QByteArray &bytes) {
            QDir().mkpath(QFileInfo(copies.filePath(relative)).absolutePath());
            QFile f(copies.filePath(relative));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // Three cases: a copy whose picture is in the tree, a copy without a picture, and a file
        // bearing a picture's own name, which must not replace that picture.
        put(gallery + QStringLiteral("vendolo-01-atrium@2x.jpg"), "copy");
        put(gallery + QStringLiteral("no-such-picture@2x.jpg"), "orphan");
        put(gallery + QStringLiteral("vendolo-01-atrium.jpg"), "not a copy");
        Publisher publisher(SERVER, CANONICAL);
        publisher.check();
        publisher.setPictureCopies(copies.path());
        QTemporaryDir out;
        QVERIFY(publisher.write(out.path(), QStringLiteral("https://mall.example")));
        QCOMPARE(read(out.filePath(gallery + QStringLiteral("vendolo-01-atrium@2x.jpg"))), QByteArray("copy"));
        QVERIFY(!QFileInfo::exists(out.filePath(gallery + QStringLiteral("no-such-picture@2x.jpg"))));
        QCOMPARE(read(out.filePath(gallery + QStringLiteral("vendolo-01-atrium.jpg"))),
                 read(SERVER + QLatin1Char('/') + gallery + QStringLiteral("vendolo-01-atrium.jpg")));

        // The copies' folder named from the working folder, as a command line names it.
        const QString working = QDir::currentPath();
        // From the parent folder the copies' bare folder name resolves. The working folder is put
        // back before write(), so the name must have been resolved when it was set.
        QVERIFY(QDir::setCurrent(QFileInfo(copies.path()).absolutePath()));
        Publisher relative(SERVER, CANONICAL);
        relative.check();
        relative.setPictureCopies(QFileInfo(copies.path()).fileName());
        QVERIFY(QDir::setCurrent(working));
        QTemporaryDir out2;
        QVERIFY(relative.write(out2.path(), QStringLiteral("https://mall.example")));
        QCOMPARE(read(out2.filePath(gallery + QStringLiteral("vendolo-01-atrium@2x.jpg"))), QByteArray("copy"));
    }

    // Every kind of problem, each reported with its file and line, and nothing written.
    void everyProblemHasItsFileAndLine()
    {
        TestSupport::Sandbox sandbox;
        QTemporaryDir tree;
        copyTree(SERVER, tree.path());
        const QString xml = tree.filePath(QStringLiteral("app_mobile/xml/"));
        replaceIn(xml + QStringLiteral("ita/info.xml"), "</text>", "</txet>");
        replaceIn(xml + QStringLiteral("eng/news.xml"), "media/news/", "media/nowhere/");
        replaceIn(xml + QStringLiteral("ita/ristorante.xml"), "<placeholder>", "<placeholder>Z999");
        // One removal is expected to give two problems: the eng file is missing, and the ita file
        // has lost its counterpart.
        QVERIFY(QFile::remove(xml + QStringLiteral("eng/contatti.xml")));
        QFile extra(xml + QStringLiteral("ita/extra.xml"));
        QVERIFY(extra.open(QIODevice::WriteOnly));
        extra.write("<data/>");
        // Closed here because the file object outlives check(); bytes still in its buffer would
        // not be seen by the publisher.
        extra.close();
        QFile empty(xml + QStringLiteral("eng/stores.xml"));
        QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Well-formed but without entries, so the problem expected is an empty list and not a
        // parsing error.
        empty.write("<?xml version=\"1.0\"?>\n<data>\n</data>\n");
        empty.close();

        Publisher publisher(tree.path(), CANONICAL);
        publisher.check();
        QVERIFY(publisher.hasErrors());
        // File, line and error flag must match exactly, the message only in part. Problems beyond
        // those asked for do not fail the test, and a miss prints the whole report.
        const auto has = [&publisher](const QString &file, qint64 line, const char *words) {
            for (const Publisher::Problem &p : publisher.problems()) {
                if (p.error && p.file == file && p.line == line && p.message.contains(QLatin1String(words)))
                    return true;
            }
            qWarning("missing %s:%lld %s in\n%s", qPrintable(file), line, words, qPrintable(publisher.textReport()));
            return false;
        };
        // The expected line is looked up in the altered file, so edits to the content do not break
        // the test.
        QVERIFY(has(QStringLiteral("app_mobile/xml/ita/info.xml"), lineOf(xml + QStringLiteral("ita/info.xml"), "</txet>"),
                    "not well-formed"));
        QVERIFY(has(QStringLiteral("app_mobile/xml/eng/news.xml"),
                    lineOf(xml + QStringLiteral("eng/news.xml"), "media/nowhere/"), "picture not in the tree"));
        QVERIFY(has(QStringLiteral("app_mobile/xml/ita/ristorante.xml"),
                    lineOf(xml + QStringLiteral("ita/ristorante.xml"), "Z999"), "Z999"));
        QVERIFY(has(QStringLiteral("app_mobile/xml/eng/contatti.xml"), 0, "missing"));
        QVERIFY(has(QStringLiteral("app_mobile/xml/ita/contatti.xml"), 0, "no eng counterpart"));
        QVERIFY(has(QStringLiteral("app_mobile/xml/ita/extra.xml"), 0, "no eng counterpart"));
        QVERIFY(has(QStringLiteral("app_mobile/xml/eng/stores.xml"), 0, "nothing to list"));
        const QJsonObject json = publisher.jsonReport();
        QCOMPARE(json.value(QStringLiteral("ok")).toBool(), false);
        // The JSON report must carry as many problems as the list, whatever their number.
        QCOMPARE(json.value(QStringLiteral("problems")).toArray().size(), publisher.problems().size());
    }
};

QTEST_GUILESS_MAIN(TestPublish)
#include "tst_publish.moc"
