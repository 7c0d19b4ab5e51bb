// The dev content server as the feeds and pictures use it: documents written under the canonical
// origin are served under the server's own, encoded picture paths reach their files, and no
// request path leaves the content folder.
#include "ContentServer.h"
#include "TestSupport.h"
#include "content/ImageRule.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTest>

namespace {

// The folders are made first because QFile::open does not create them. The file is closed by its
// destructor, so the bytes are on disk when the function returns.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The tests share one folder tree, written once, and each starts a server of its own on it. They
// ask in two ways: get() goes through Qt's network classes as the program's requests do, while
// rawStatusLine() writes the request on a socket, for paths that a client would tidy up.
class TestContentServer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_top; // holds the content folder and a file beside it that must stay unreachable
    // Set in initTestCase, once the temporary directory exists. It lies one level below m_top, so
    // a single ".." too many leads to secret.txt.
    QString m_root;

    QByteArray get(ContentServer &server, const QString &path, int *status)
    {
        QNetworkAccessManager network;
        // StrictMode makes QUrl take the address as given and not repair it. qWaitFor runs the
        // event loop while it waits, so server and client can both work in this thread. After a
        // time-out *status keeps the value the caller gave it.
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(server.origin() + path, QUrl::StrictMode)));
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
            return "no answer";
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The body is read before the reply is deleted, as the reply owns the buffer.
        const QByteArray body = reply->readAll();
        delete reply;
        return body;
    }

    // A request line sent as written, so that no client tidies the path first.
    QByteArray rawStatusLine(ContentServer &server, const QByteArray &target)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, QUrl(server.origin()).port());
        if (!QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, 10000))
            return "no connection";
        socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        QByteArray received;
        // The status line may arrive in pieces, so each turn appends what has come in and looks
        // for the first line end in the whole. Only the part before it is returned; headers and
        // body are dropped.
        if (!QTest::qWaitFor([&] { return (received += socket.readAll()).contains("\r\n"); }, 10000))
            return "no answer";
        return received.left(received.indexOf("\r\n"));
    }

private slots:
    void initTestCase()
    {
        m_root = m_top.filePath(QStringLiteral("root"));
        write(m_top.filePath(QStringLiteral("secret.txt")), "secret");
        // In ISO-8859-1 the byte E8 is "è", but followed by "<" it is not valid UTF-8. A server
        // that decoded and encoded the document again as UTF-8 while rewriting it would change
        // that byte.
        write(m_root + QStringLiteral("/app_mobile/xml/ita/stores.xml"),
              "<?xml version='1.0' encoding='ISO-8859-1'?><data><logo>http://content.vendolo.example/wp-content/"
              "uploads/a.png</logo><text>caff\xe8</text></data>");
        write(m_root + QStringLiteral("/notes.txt"), "http://content.vendolo.example/x");
        // The typographic apostrophe and the spaces in the folder name can't stand as they are in
        // a request path, so this file is reached through percent-encoding.
        write(m_root + QStringLiteral("/wp-content/uploads/logos/L’Atelier di Gio/logo.png"), "logo bytes");
    }
    void init() { TestSupport::failOnAnyWarning(); }

    // Bound to the IPv6 loopback, the origin writes the host in brackets and is reachable as written.
    void ipv6OriginIsBracketed()
    {
        ContentServer server(m_root);
        // Port 0 asks the system for any free port, and start() returns 0 when it could not
        // listen. Here that means a machine without IPv6, which is a reason to skip and not a
        // failure.
        if (server.start(QHostAddress::LocalHostIPv6, 0) == 0)
            QSKIP("no IPv6 loopback here");
        QVERIFY2(server.origin().startsWith(QStringLiteral("http://[::1]:")), qPrintable(server.origin()));
        QCOMPARE(QUrl(server.origin()).host(), QStringLiteral("::1"));
        int status = 0;
        get(server, QStringLiteral("/notes.txt"), &status);
        QCOMPARE(status, 200);
    }

    void documentsNameThisServer()
    {
        ContentServer server(m_root);
        QVERIFY(server.start() != 0);
        int status = 0;
        const QByteArray doc = get(server, QStringLiteral("/app_mobile/xml/ita/stores.xml"), &status);
        QCOMPARE(status, 200);
        // Only the origin changes. The declaration and the single byte E8 have to come through as
        // they were written.
        QCOMPARE(doc, "<?xml version='1.0' encoding='ISO-8859-1'?><data><logo>" + server.origin().toUtf8()
                          + "/wp-content/uploads/a.png</logo><text>caff\xe8</text></data>");
        // Only documents are rewritten.
        QCOMPARE(get(server, QStringLiteral("/notes.txt"), &status), QByteArray("http://content.vendolo.example/x"));
        // The setting takes effect on a server that is already running; without a canonical origin
        // the stored address goes out unchanged.
        server.setCanonicalOrigin(QString());
        QVERIFY(get(server, QStringLiteral("/app_mobile/xml/ita/stores.xml"), &status).contains("content.vendolo.example"));
    }

    void encodedPicturePathReachesItsFile()
    {
        ContentServer server(m_root);
        QVERIFY(server.start() != 0);
        const QString address = server.origin() + QStringLiteral("/wp-content/uploads/logos/L’Atelier di Gio/logo.png");
        const QString encoded = ImageRule::encodeUri(address);
        QVERIFY(encoded.contains(QLatin1String("L%E2%80%99Atelier%20di%20Gio")));
        int status = 0;
        // encodeUri leaves the scheme, host and port alone, so cutting off origin().size()
        // characters leaves just the path, which get() puts behind the origin again. In the path
        // the apostrophe has become its three UTF-8 bytes, %E2%80%99.
        QCOMPARE(get(server, encoded.mid(server.origin().size()), &status), QByteArray("logo bytes"));
        QCOMPARE(status, 200);
    }

    void requestPathsStayInsideTheRoot_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("served");
        // This path holds ".." and is still served, since it resolves to /notes.txt inside the
        // root. It is where a path ends up that counts, not the dots in it.
        QTest::newRow("inside") << QByteArray("/app_mobile/../notes.txt") << true;
        QTest::newRow("dot dot") << QByteArray("/../secret.txt") << false;
        QTest::newRow("dot dot deeper") << QByteArray("/app_mobile/../../secret.txt") << false;
        QTest::newRow("encoded dots") << QByteArray("/%2e%2e/secret.txt") << false;
        QTest::newRow("encoded slash") << QByteArray("/..%2fsecret.txt") << false;
        // "%25" stands for a percent sign, so one decoding gives "%2e%2e", a plain name that
        // doesn't exist. Only a second decoding would turn it into "..".
        QTest::newRow("double encoded") << QByteArray("/%252e%252e/secret.txt") << false;
        QTest::newRow("backslash") << QByteArray("/..\\secret.txt") << false;
        // What follows the slashes is the full path of a file that exists. Joined carelessly, it
        // would replace the root instead of being looked up below it.
        QTest::newRow("absolute") << QByteArray("//") + QFile::encodeName(m_top.filePath(QStringLiteral("secret.txt"))) << false;
    }
    void requestPathsStayInsideTheRoot()
    {
        QFETCH(QByteArray, target);
        QFETCH(bool, served);
        ContentServer server(m_root);
        QVERIFY(server.start() != 0);
        const QByteArray line = rawStatusLine(server, target);
        // The prefix check matters for the refused rows: "no connection" and "no answer" hold no "
        // 200 " either, and without it they would pass as refusals.
        QVERIFY2(line.startsWith("HTTP/1.1 ") && line.contains(" 200 ") == served, line.constData());
    }

    // A second folder (the pictures' copies) answers what the root has not, kept to as the root is.
    void fallbackFolderServesWhatTheRootLacks()
    {
        const QString copies = m_top.filePath(QStringLiteral("copies"));
        write(copies + QStringLiteral("/notes.txt"), "the fallback's");
        write(copies + QStringLiteral("/media/p@2x.png"), "copy bytes");
        ContentServer server(m_root);
        server.addFallbackRoot(copies);
        QVERIFY(server.start() != 0);
        int status = 0;
        QCOMPARE(get(server, QStringLiteral("/media/p@2x.png"), &status), QByteArray("copy bytes"));
        QCOMPARE(status, 200);
        // The root's own file wins.
        QCOMPARE(get(server, QStringLiteral("/notes.txt"), &status), QByteArray("http://content.vendolo.example/x"));
        // secret.txt lies beside both the root and the copies folder, so this one target would
        // leave either of them.
        QVERIFY(rawStatusLine(server, "/../secret.txt").contains(" 404 "));
        QVERIFY(rawStatusLine(server, "/media/none@2x.png").contains(" 404 "));
    }
};

QTEST_GUILESS_MAIN(TestContentServer)
#include "tst_contentserver.moc"
