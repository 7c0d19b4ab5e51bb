// Every feed against every way its document can go wrong on the way (an error status, a dropped or
// stalled connection, a cut, malformed, oversized or hostile body, a login page, another root, bytes
// that are not in the declared encoding): the faulty document's content never reaches a result and
// no stored copy is written from it. A control row serves the same marked document intact and
// shows that the checks would see it.
#include "ContentServer.h"
#include "TestSupport.h"
#include "foundation/Network.h"
#include "foundation/Paths.h"
#include "content/ContentElement.h"
#include "content/ContentReader.h"
#include "content/DataManager.h"
#include "session/SessionManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

const QString FIXTURES = QStringLiteral(VENDOLO_FIXTURES_DIR "/content");
const QByteArray MARKER = "FAULTYMARKER";

enum class Fault { Control, Status500, Status404, Drop, Stall, Truncated, Malformed, HtmlPage, WrongRoot,
                   Utf8Declared, Utf16Declared, EntityBomb, Oversized };

bool isNetworkFault(Fault f)
{
    return f == Fault::Status500 || f == Fault::Status404 || f == Fault::Drop || f == Fault::Stall;
}

// A document every feed would take, each of its selected elements and records carrying the marker.
QByteArray marked(const QString &element, const QByteArray &root = "data", const QByteArray &encoding = "UTF-8")
{
    const QByteArray e = element.toUtf8();
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<" + root + "><" + e + " id=\"9\" name=\"" + MARKER
        + "\" url=\"https://marker.example/" + MARKER + "\" codice=\"0x123456\"><name>" + MARKER + "</name><title>"
        + MARKER + "</title><shop id=\"9\"><name>" + MARKER + "</name></shop><restaurant id=\"9\"><name>" + MARKER
        + "</name></restaurant></" + e + "></" + root + ">\n";
}

QByteArray faultyBody(Fault fault, const QString &element)
{
    const QByteArray good = marked(element);
    switch (fault) {
    case Fault::Truncated:
        return good.left(good.size() * 2 / 3);
    case Fault::Malformed:
        return QByteArray(good).replace("</title>", "</titel>");
    case Fault::HtmlPage:
        return "<!DOCTYPE html>\n<html><head><title>Wi-Fi</title></head><body><p>" + MARKER
            + "</p><form action=\"/login\"><input name=\"user\"/></form></body></html>";
    case Fault::WrongRoot:
        return marked(element, "feed");
    case Fault::Utf8Declared: // Latin-1 bytes under a UTF-8 declaration
        return QByteArray(good).replace("<name>" + MARKER, "<name>caf\xe9 " + MARKER);
    case Fault::Utf16Declared:
        return marked(element, "data", "UTF-16");
    case Fault::EntityBomb: {
        QByteArray dtd = "<!DOCTYPE data [<!ENTITY l0 '" + MARKER + "'>";
        for (int i = 1; i < 20; ++i)
            dtd += QStringLiteral("<!ENTITY l%1 '&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;'>").arg(i).arg(i - 1).toLatin1();
        return QByteArray(good).replace("<data>", dtd + "]>\n<data>").replace("<title>" + MARKER, "<title>&l19;");
    }
    case Fault::Oversized:
        return QByteArray(good).replace("</data>", "<!-- " + QByteArray(ContentReader::MAX_BYTES, 'p') + " --></data>");
    default:
        return good;
    }
}

// Everything a feed holds, as text.
QString dump(DataManager::Feed feed)
{
    QString out;
    QTextStream stream(&out);
    for (const QVariant &v : DataManager::instance()->results(feed)) {
        if (v.canConvert<ContentElement>())
            v.value<ContentElement>().element().save(stream, 0);
        else
            for (const QVariant &field : v.toMap())
                stream << field.toString() << ' ';
    }
    stream << DataManager::instance()->videoURL();
    stream.flush();
    return out;
}

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestFaultMatrix : public QObject
{
    Q_OBJECT

private slots:
    void faultyDocumentsAreNeverTaken_data()
    {
        QTest::addColumn<int>("feed");
        QTest::addColumn<Fault>("fault");
        const QList<QPair<Fault, const char *>> faults{
            {Fault::Control, "intact (control)"}, {Fault::Status500, "500"}, {Fault::Status404, "404"},
            {Fault::Drop, "dropped connection"}, {Fault::Stall, "stall past the time-out"},
            {Fault::Truncated, "truncated"}, {Fault::Malformed, "malformed"}, {Fault::HtmlPage, "HTML page"},
            {Fault::WrongRoot, "wrong root"}, {Fault::Utf8Declared, "Latin-1 declared as UTF-8"},
            {Fault::Utf16Declared, "declared UTF-16"}, {Fault::EntityBomb, "entity bomb"},
            {Fault::Oversized, "oversized"}};
        for (const DataManager::FeedKind &kind : DataManager::feeds()) {
            const bool packagedOnly = kind.documents.first().source == DocumentKind::Source::Packaged;
            for (const auto &[fault, name] : faults) {
                // The start-up link may have any root; packaged files have no network to fail.
                if ((fault == Fault::WrongRoot && kind.documents.first().root.isEmpty())
                    || (packagedOnly && isNetworkFault(fault)))
                    continue;
                QTest::addRow("%s, %s", qPrintable(kind.name), name) << int(kind.feed) << fault;
            }
        }
    }
    void faultyDocumentsAreNeverTaken()
    {
        QFETCH(int, feed);
        QFETCH(Fault, fault);
        const DataManager::FeedKind &kind = DataManager::feeds().at(feed);

        QTemporaryDir serverRoot;
        QTemporaryDir packaged;
        copyTree(FIXTURES + QStringLiteral("/server"), serverRoot.path());
        copyTree(FIXTURES + QStringLiteral("/packaged"), packaged.path());
        ContentServer server(QDir(serverRoot.path()).canonicalPath());
        QVERIFY(server.start() != 0);
        TestSupport::Sandbox sandbox(server.origin());
        sandbox.values.packagedDir = packaged.path();
        Settings::set(sandbox.values);
        DataManager::resetInstance();
        QNetworkAccessManager network;
        Network::setManager(&network);
        const auto cleanup = qScopeGuard([] {
            DataManager::resetInstance();
            Network::setManager(nullptr);
        });
        SessionManager::instance()->setSessionLanguage(QStringLiteral("ita"));
        SessionManager::instance()->reportStatus(QStringLiteral("Service.available"));
        DataManager *data = DataManager::instance();
        data->setRequestTimeout(500);

        // A first, sound load leaves results and stored copies.
        QSignalSpy event(data, kind.event);
        data->request(kind.feed);
        QVERIFY(event.wait(10000));
        QVERIFY(!dump(kind.feed).contains(QString::fromLatin1(MARKER)));

        // Then every document of the feed goes wrong in the same way.
        QStringList copies;
        for (const DocumentKind &document : kind.documents) {
            if (document.copy != DocumentKind::Copy::None)
                copies << QDir(Settings::storageDir()).filePath(Paths::LOCAL_XML + QStringLiteral("ita/") + document.copyFile);
            QString served; // path on the server, or empty for a packaged file
            QString file;
            switch (document.source) {
            case DocumentKind::Source::Server:
                served = document.path;
                break;
            case DocumentKind::Source::Packaged:
                file = packaged.filePath(document.path);
                break;
            default:
                served = Paths::SERVER_XML + QStringLiteral("ita/") + document.path;
                break;
            }
            if (!served.isEmpty())
                file = serverRoot.path() + served;
            if (isNetworkFault(fault)) {
                ContentServer::Fault f;
                f.kind = fault == Fault::Drop ? ContentServer::Fault::Drop
                    : fault == Fault::Stall   ? ContentServer::Fault::Delay
                                              : ContentServer::Fault::Status;
                f.status = fault == Fault::Status404 ? 404 : 500;
                f.delayMs = 5000;
                server.setFault(served, f);
            } else {
                QFile out(file);
                QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(faultyBody(fault, document.element));
            }
        }
        // With a stored copy of every document the feed shows the copies at once and then asks the
        // server for each; otherwise the first document's request decides.
        bool storedFirst = true;
        for (const DocumentKind &document : kind.documents)
            storedFirst = storedFirst && DocumentFeed::hasStoredCopy(document, QStringLiteral("ita"));
        QSignalSpy finished(&network, &QNetworkAccessManager::finished);
        data->request(kind.feed);
        // The requests have ended (their handlers have run), however they ended.
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= (storedFirst ? kind.documents.size() + 1 : 1), 20000);
        QCoreApplication::processEvents();

        const bool shown = dump(kind.feed).contains(QString::fromLatin1(MARKER));
        bool stored = false;
        for (const QString &copy : copies) {
            QFile f(copy);
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(MARKER))
                stored = true;
        }
        if (fault == Fault::Control) {
            // The checks see a marked document that is taken.
            if (kind.documents.size() > 1 || storedFirst)
                QTRY_VERIFY_WITH_TIMEOUT(dump(kind.feed).contains(QString::fromLatin1(MARKER)), 10000);
            else
                QVERIFY(shown);
            QCOMPARE(stored || copies.isEmpty(), true);
            return;
        }
        QVERIFY2(!shown, qPrintable(dump(kind.feed).left(300)));
        QVERIFY(!stored);
    }
};

QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
