/*
 * Answers HTTP requests with files from a content root, and can be told to misbehave on chosen
 * paths. handleRequest() copies what it needs from the request, counts it, and looks up a fault
 * under the decoded path; without one, answer() sends a newsletter reply or the bytes built by
 * answerBytes(). Responses are whole byte arrays written straight to the socket, so the code that
 * sends them also adds their size to m_bytesSent. start() must come before origin() is used, since
 * the port is known only once listening, and XML documents are rewritten with that origin.
 */
#include "ContentServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace {

// A code outside the table still gets a phrase, so a Status fault with any number from 100 to 599
// yields a complete status line.
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Judged by the last suffix, whatever its case: "FOTO.JPG" is image/jpeg. A name without a suffix
// counts as HTML.
QByteArray contentType(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xml"))
        return "application/xml";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("svg"))
        return "image/svg+xml";
    if (suffix == QLatin1String("html") || suffix.isEmpty())
        return "text/html; charset=utf-8";
    return "application/octet-stream";
}

// With `head` the body is left out but Content-Length still tells its size, as a HEAD answer
// should. `extraHeaders` goes in as it is, so each header in it must end with its own CRLF.
QByteArray response(int status, const QByteArray &type, const QByteArray &body, bool head,
                    const QByteArray &extraHeaders = {})
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    out += "Content-Type: " + type + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += extraHeaders;
    out += "Connection: keep-alive\r\n\r\n";
    if (!head)
        out += body;
    return out;
}

QByteArray xmlEscape(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Fields that must be filled in; the missing ones are named to the client in this order.
const char *const NEWSLETTER_FIELDS[] = {"nome", "giorno", "mese", "anno", "sesso",
                                         "indirizzo", "citta", "cap", "email"};

} // namespace

// The root is kept with its links resolved because fileFor() compares it with resolved file paths.
// A folder that does not exist gives an empty root, which fileFor() skips.
ContentServer::ContentServer(const QString &contentRoot, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_root(QFileInfo(contentRoot).canonicalFilePath())
{
}

// Port 0 lets the system choose; the port kept is the one listen() reports, or 0 when listening
// failed.
quint16 ContentServer::start(const QHostAddress &address, quint16 port)
{
    m_address = address;
    m_port = listen(address, port);
    return m_port;
}

QString ContentServer::origin() const
{
    // "Any" is an address to listen on, not one to connect to, so clients are given the loopback
    // address instead.
    const QString host = m_address == QHostAddress::LocalHost || m_address == QHostAddress::Any
        ? QStringLiteral("127.0.0.1")
        : m_address.toString();
    // An IPv6 host is written in brackets, or its colons would read as the port's.
    const bool ipv6 = m_address.protocol() == QAbstractSocket::IPv6Protocol && m_address != QHostAddress::Any;
    return QStringLiteral("http://%1:%2").arg(ipv6 ? QLatin1Char('[') + host + QLatin1Char(']') : host).arg(m_port);
}

void ContentServer::write(QTcpSocket *socket, int status, const QByteArray &type, const QByteArray &body,
                          bool head, const QByteArray &extraHeaders)
{
    const QByteArray out = response(status, type, body, head, extraHeaders);
    m_bytesSent += out.size();
    socket->write(out);
}

// Sends one piece and schedules the next call until `at` reaches the end. With 120 bytes of
// headers the first call sends 120, the next ones the bytes at 120, 121 and so on, one per
// interval. The chain also ends when the socket is deleted or no longer connected.
void ContentServer::trickle(QTcpSocket *socket, const QByteArray &bytes, qsizetype at, int intervalMs)
{
    if (at >= bytes.size())
        return;
    // The blank line must be present in `bytes`: the first piece runs up to and including it.
    const qsizetype chunk = at == 0 ? bytes.indexOf("\r\n\r\n") + 4 : 1; // the headers at once
    socket->write(bytes.mid(at, chunk));
    m_bytesSent += chunk;
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(intervalMs, this, [this, guard, bytes, at, chunk, intervalMs] {
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            trickle(guard, bytes, at + chunk, intervalMs);
    });
}

// A path holds one fault at a time: a new one replaces the old, and None removes it.
void ContentServer::setFault(const QString &path, const Fault &fault)
{
    if (fault.kind == Fault::None)
        m_faults.remove(path);
    else
        m_faults.insert(path, fault);
}

// Reads a fault from text such as "drop", "delay:500" or "503"; whatever matches no word is taken
// as a status number. A rule that does not parse returns false and leaves the path's present fault
// in place.
bool ContentServer::setFault(const QString &path, const QString &rule)
{
    Fault f;
    bool ok = true;
    if (rule == QLatin1String("drop")) {
        f.kind = Fault::Drop;
    } else if (rule == QLatin1String("malformed")) {
        f.kind = Fault::Malformed;
    } else if (rule == QLatin1String("refuse")) {
        f.kind = Fault::Refuse;
    } else if (rule.startsWith(QLatin1String("delay:"))) {
        f.kind = Fault::Delay;
        f.delayMs = rule.mid(6).toInt(&ok);
    } else if (rule.startsWith(QLatin1String("trickle:"))) {
        f.kind = Fault::Trickle;
        f.delayMs = rule.mid(8).toInt(&ok);
        ok = ok && f.delayMs > 0;
    } else if (rule == QLatin1String("empty")) {
        f.kind = Fault::Empty;
    } else if (rule == QLatin1String("huge")) {
        f.kind = Fault::Huge;
    } else if (rule.startsWith(QLatin1String("redirect:/"))) {
        // Tested before the plain "redirect:", which would match too and try to read the path as a
        // port. Cutting 9 characters keeps the slash: "redirect:/a.xml" gives "/a.xml".
        f.kind = Fault::Redirect;
        f.target = rule.mid(9);
    } else if (rule.startsWith(QLatin1String("redirect:"))) {
        f.kind = Fault::Redirect;
        f.port = rule.mid(9).toUShort(&ok);
        ok = ok && f.port > 0;
    } else {
        f.kind = Fault::Status;
        f.status = rule.toInt(&ok);
        ok = ok && f.status >= 100 && f.status <= 599;
    }
    if (ok)
        setFault(path, f);
    return ok;
}

void ContentServer::clearFaults()
{
    m_faults.clear();
}

// Fallback roots are searched after the main one, in the order added; a folder that does not exist
// is ignored.
void ContentServer::addFallbackRoot(const QString &root)
{
    if (const QString canonical = QFileInfo(root).canonicalFilePath(); !canonical.isEmpty())
        m_fallbackRoots << canonical;
}

// The first root holding the file wins. An empty result means that no root has it, or that the
// path names a folder.
QString ContentServer::fileFor(const QString &path) const
{
    // The decoded path, kept inside the content root whatever dots or links it holds.
    const QString cleaned = QDir::cleanPath(QStringLiteral("/") + path);
    QStringList roots{m_root};
    roots += m_fallbackRoots;
    for (const QString &root : std::as_const(roots)) {
        if (root.isEmpty())
            continue;
        const QFileInfo info(root + cleaned);
        const QString canonical = info.canonicalFilePath();
        // The slash matters: without it the root "/srv/assets" would also accept
        // "/srv/assets-old/a.xml". Links are resolved by now, so one leading out of the root fails
        // the test.
        if (!canonical.isEmpty() && info.isFile() && canonical.startsWith(root + QLatin1Char('/')))
            return canonical;
    }
    return QString();
}

bool ContentServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Request r;
    // Any other method becomes "OTHER", which answerBytes() turns into a 405.
    switch (request.method()) {
    case QHttpServerRequest::Method::Get: r.method = "GET"; break;
    case QHttpServerRequest::Method::Head: r.method = "HEAD"; break;
    case QHttpServerRequest::Method::Post: r.method = "POST"; break;
    default: r.method = "OTHER"; break;
    }
    // Counts, faults and files all go by the decoded path: "/a%20b.xml" is "/a b.xml".
    r.path = request.url().path(QUrl::FullyDecoded);
    r.body = request.body();
    for (const auto &header : request.headers()) {
        if (header.first.compare("If-None-Match", Qt::CaseInsensitive) == 0)
            r.ifNoneMatch = header.second.trimmed();
    }
    // Counted and announced before the fault is looked up, so faulty answers count too, and a
    // directly connected slot can still set the fault for this very request.
    m_counts[r.path] += 1;
    emit requested(QString::fromLatin1(r.method), r.path);

    const Fault fault = m_faults.value(r.path);
    switch (fault.kind) {
    case Fault::None:
        answer(r, socket);
        break;
    case Fault::Status:
        write(socket, fault.status, "text/plain", reason(fault.status), r.method == "HEAD");
        break;
    case Fault::Drop:
        socket->abort();
        break;
    case Fault::Malformed:
        // The length announced is that of the cut text, so the transfer succeeds and only parsing
        // the XML fails.
        write(socket, 200, "application/xml", "<data><category><name>broken</categ", r.method == "HEAD");
        break;
    case Fault::Refuse:
        writeNewsletterAnswer(socket, false, QStringLiteral("Iscrizione rifiutata / Subscription refused"));
        break;
    case Fault::Trickle: {
        // The answer as it would be, its true length announced, then a byte at a time.
        Request plain = r;
        // Without the tag the answer cannot be a 304, which would leave no body to trickle.
        plain.ifNoneMatch.clear();
        const QByteArray whole = answerBytes(plain);
        trickle(socket, whole, 0, fault.delayMs);
        break;
    }
    case Fault::Empty:
        write(socket, 200, "application/xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data/>\n",
              r.method == "HEAD");
        break;
    // Written by hand because response() would announce the body's real length.
    case Fault::Huge: {
        // Headers announcing a terabyte, and a body that never comes.
        const QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\n"
                               "Content-Length: 1000000000000\r\nConnection: keep-alive\r\n\r\n<data>";
        m_bytesSent += out.size();
        socket->write(out);
        break;
    }
    case Fault::Redirect: {
        // Starting from the request's own URL keeps its query: "redirect:8081" sends "/a.xml?x=1"
        // to the same path and query on port 8081.
        QUrl target = request.url();
        target.setScheme(QStringLiteral("http"));
        target.setHost(QStringLiteral("127.0.0.1"));
        target.setPort(fault.port > 0 ? fault.port : m_port);
        if (!fault.target.isEmpty())
            target.setPath(fault.target);
        write(socket, 302, "text/plain", "Found", r.method == "HEAD", "Location: " + target.toEncoded() + "\r\n");
        break;
    }
    case Fault::Delay: {
        // The client may be gone when the timer fires; the guard is then null. The answer is built
        // only at that moment, from the copied request.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(fault.delayMs, this, [this, r, guard] {
            if (guard)
                answer(r, guard);
        });
        break;
    }
    }
    return true;
}

void ContentServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    write(socket, 404, "text/plain", "Not Found", false);
}

// The form's POST is taken out first, since answerBytes() answers 405 on that path whatever the
// method.
void ContentServer::answer(const Request &request, QTcpSocket *socket)
{
    if (request.path == QLatin1String("/app_mobile/newsletter_form.php") && request.method == "POST") {
        answerNewsletter(request, socket);
        return;
    }
    const QByteArray out = answerBytes(request);
    m_bytesSent += out.size();
    socket->write(out);
}

QByteArray ContentServer::answerBytes(const Request &request)
{
    const bool head = request.method == "HEAD";
    if (request.path == QLatin1String("/app_mobile/newsletter_form.php"))
        return response(405, "text/plain", "Method Not Allowed", head);
    // HEAD has been let through by this test, so the refusal can carry its body.
    if (request.method != "GET" && !head)
        return response(405, "text/plain", "Method Not Allowed", false);
    if (request.path == QLatin1String("/") || request.path.isEmpty())
        return response(200, "text/html; charset=utf-8", "<html><body><h1>Vendolo content server</h1></body></html>",
                        head);
    const QString file = fileFor(request.path);
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return response(404, "text/plain", "Not Found", head);
    QByteArray body = f.readAll();
    // Addresses in documents are written under the canonical origin; a client of this server must
    // find them here. The origin is ASCII, so the bytes are the same in every declared encoding.
    if (QFileInfo(file).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0
        && !m_canonicalOrigin.isEmpty())
        body.replace(m_canonicalOrigin.toUtf8(), origin().toUtf8());
    // As a web server does: an entity tag of the body, and "304 Not Modified" when the request
    // names it.
    const QByteArray etag = '"' + QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex().left(16) + '"';
    // The tag is taken after the origin was replaced, so the same document served from another
    // port gets another tag.
    const QByteArray validators = "ETag: " + etag + "\r\n";
    if (!request.ifNoneMatch.isEmpty() && request.ifNoneMatch == etag) {
        ++m_notModified;
        // Built by hand, as response() would add the type and length of a body that is not sent.
        QByteArray out = "HTTP/1.1 304 Not Modified\r\n" + validators + "Connection: keep-alive\r\n\r\n";
        return out;
    }
    return response(200, contentType(file), body, head, validators);
}

void ContentServer::answerNewsletter(const Request &request, QTcpSocket *socket)
{
    QByteArray body = request.body;
    // In a form "+" stands for a space, which QUrlQuery does not translate. It must be done before
    // percent-decoding, so that "a+b%2Bc" becomes "a b+c" and the encoded plus survives.
    body.replace('+', ' ');
    const QUrlQuery form(QString::fromUtf8(body));
    // Kept even when the form is then refused for missing data.
    m_lastForm = form.queryItems(QUrl::FullyDecoded);
    QStringList missing;
    // An absent field and an empty one are treated alike.
    for (const char *name : NEWSLETTER_FIELDS)
        if (form.queryItemValue(QLatin1String(name), QUrl::FullyDecoded).isEmpty())
            missing << QLatin1String(name);
    if (!missing.isEmpty())
        writeNewsletterAnswer(socket, false, QStringLiteral("Dati mancanti / Missing data: ") + missing.join(QStringLiteral(", ")));
    else
        writeNewsletterAnswer(socket, true, QStringLiteral("Grazie! Iscrizione completata. / Thank you, you are subscribed."));
}

// The status is 200 either way; the client learns the outcome from the result element.
void ContentServer::writeNewsletterAnswer(QTcpSocket *socket, bool accepted, const QString &message)
{
    const QByteArray reply = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<response><result>"
        + QByteArray(accepted ? "ok" : "failed") + "</result><message>" + xmlEscape(message) + "</message></response>\n";
    write(socket, 200, "application/xml; charset=utf-8", reply, false);
}
