#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QHostAddress>
#include <QString>

class QTcpSocket;

// A stand-in for the mall's web server: serves a content folder at the server's paths, answers
// HEAD on the root and the newsletter POST, and can be told per path to fail in a chosen way.
class ContentServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    struct Fault
    {
        enum Kind {
            None, Status, Delay, Drop, Malformed, Refuse,
            Trickle,  // the true headers, then the body a byte at a time, one every delayMs
            Empty,    // a well-formed document with nothing in it: <data/>
            Huge,     // headers that announce 10^12 bytes, then nothing
            Redirect, // a redirect to the same path on another port of this host, or to another path here
        } kind = None;
        int status = 500;   // Status
        int delayMs = 0;    // Delay: the normal answer after this long; Trickle: between bytes
        quint16 port = 0;   // Redirect: another port, else
        QString target;     // Redirect: another path on this server
    };

    // Documents name their pictures under this origin; served documents name this server instead.
    static inline const QString CANONICAL_ORIGIN = QStringLiteral("http://content.vendolo.example");

    explicit ContentServer(const QString &contentRoot, QObject *parent = nullptr);

    // Binds to address:port (0 = a free port). Returns the port, or 0 on failure.
    quint16 start(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    [[nodiscard]] QString origin() const;
    [[nodiscard]] quint16 port() const { return m_port; }
    // The origin text replaced by origin() in every .xml body served (empty: none is replaced).
    void setCanonicalOrigin(const QString &origin) { m_canonicalOrigin = origin; }
    [[nodiscard]] QString canonicalOrigin() const { return m_canonicalOrigin; }

    // A second content folder, for the files the content root does not hold (the build tree's
    // 2× and 3× copies of the pictures); kept to, as the root is, whatever dots or links a path holds.
    void addFallbackRoot(const QString &root);

    void setFault(const QString &path, const Fault &fault);
    void clearFaults();
    // "500", "delay:3000", "drop", "malformed", "refuse" (the newsletter answer "failed"),
    // "trickle:5000", "empty", "huge", "redirect:PORT", "redirect:/PATH" for a path; false when the text is none of them.
    bool setFault(const QString &path, const QString &rule);

    [[nodiscard]] int requestCount(const QString &path) const { return m_counts.value(path); }
    // Answers "304 Not Modified" given so far, and bytes written (headers and bodies).
    [[nodiscard]] int notModifiedCount() const { return m_notModified; }
    [[nodiscard]] qint64 bytesSent() const { return m_bytesSent; }
    [[nodiscard]] QList<QPair<QString, QString>> lastForm() const { return m_lastForm; }

signals:
    void requested(const QString &method, const QString &path);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Request
    {
        QByteArray method;
        QString path;
        QByteArray body;
        QByteArray ifNoneMatch;
    };
    void answer(const Request &request, QTcpSocket *socket);
    // The whole answer to a request for a file or the root.
    [[nodiscard]] QByteArray answerBytes(const Request &request);
    void answerNewsletter(const Request &request, QTcpSocket *socket);
    void writeNewsletterAnswer(QTcpSocket *socket, bool accepted, const QString &message);
    void write(QTcpSocket *socket, int status, const QByteArray &type, const QByteArray &body, bool head,
               const QByteArray &extraHeaders = {});
    void trickle(QTcpSocket *socket, const QByteArray &bytes, qsizetype at, int intervalMs);
    [[nodiscard]] QString fileFor(const QString &path) const;

    QString m_root;
    QStringList m_fallbackRoots;
    QString m_canonicalOrigin = CANONICAL_ORIGIN;
    quint16 m_port = 0;
    QHostAddress m_address;
    QHash<QString, Fault> m_faults;
    QHash<QString, int> m_counts;
    QList<QPair<QString, QString>> m_lastForm;
    int m_notModified = 0;
    qint64 m_bytesSent = 0;
};
