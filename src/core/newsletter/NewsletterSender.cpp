/*
 * Posts one form at a time and reports each request's end through a single finished() signal.
 * send() encodes the variables and keeps the reply in m_reply, which doubles as the busy flag.
 * finish() clears it, sorts out transport errors and bad statuses, and leaves only a 2xx body to
 * readReply().
 */
#include "newsletter/NewsletterSender.h"

#include "foundation/Network.h"
#include "foundation/Paths.h"
#include "foundation/Settings.h"

#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

Q_LOGGING_CATEGORY(lcNewsletter, "vendolo.newsletter", QtWarningMsg)

NewsletterSender::NewsletterSender(QObject *parent)
    : QObject(parent)
{
}

NewsletterSender::~NewsletterSender()
{
    // abort() emits finished() at once, so the connection to this object is cut first; otherwise
    // finish() would run and emit signals in the middle of destruction.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

bool NewsletterSender::send(const NewsletterRules::Form &form)
{
    if (busy())
        return false;
    QNetworkRequest request(Settings::serverUrl(Paths::SERVER_NEWSLETTER));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A request with no answer by then is given up and ends in finish(), as a failure.
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = Network::manager()->post(request, encode(NewsletterRules::formVariables(form)));
    m_reply = reply;
    // A reply larger than any answer is cut off as soon as its length is announced or it grows past
    // the cap, rather than buffered whole.
    const auto capReply = [reply] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        // Nothing reads the body before finish(), so bytesAvailable() is all that has arrived; it
        // covers replies that announce no length. Exactly 65536 bytes pass, 65537 are cut off.
        // abort() leads to finish() with an error set, hence to Failed.
        if (reply->bytesAvailable() > MAX_REPLY_BYTES
            || (announced.isValid() && announced.toLongLong() > MAX_REPLY_BYTES)) {
            qCDebug(lcNewsletter) << "reply larger than" << MAX_REPLY_BYTES << "bytes: cut off";
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, capReply);
    connect(reply, &QNetworkReply::readyRead, reply, capReply);
    connect(reply, &QNetworkReply::finished, this, &NewsletterSender::finish);
    emit busyChanged();
    return true;
}

QByteArray NewsletterSender::encode(const QList<std::pair<QString, QString>> &variables)
{
    QByteArray body;
    for (const auto &[name, value] : variables) {
        // Each pair adds at least "=", so an empty body means the first pair. A name "A&B" is sent
        // as "A%26B".
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

NewsletterSender::Answer NewsletterSender::readReply(const QByteArray &body)
{
    QDomDocument document;
    if (!document.setContent(body))
        return {Outcome::Failed, failureMessage()};
    const QDomElement root = document.documentElement();
    const QDomElement resultElement = root.firstChildElement(QStringLiteral("result"));
    // A well-formed XHTML page parses too, but has no "result" directly under its root.
    if (resultElement.isNull())
        return {Outcome::Failed, failureMessage()};
    const QString result = resultElement.text().trimmed();
    const QString message = root.firstChildElement(QStringLiteral("message")).text().trimmed();
    return {result == QLatin1String("failed") ? Outcome::Refused : Outcome::Subscribed, message};
}

QString NewsletterSender::failureMessage()
{
    return tr("Sending failed: nothing was sent. Please try again.");
}

void NewsletterSender::finish()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Cleared before the signals, so busy() is already false in their handlers. The reply is
    // deleted later because this runs inside its own signal and its body is still to be read.
    m_reply = nullptr;
    reply->deleteLater();

    // Failure is the starting value; only the last branch below replaces it. Without an HTTP
    // status toInt() gives 0, which is outside 200 to 299.
    Answer answer{Outcome::Failed, failureMessage()};
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError)
        qCDebug(lcNewsletter) << "request failed:" << reply->errorString();
    else if (status < 200 || status > 299)
        qCDebug(lcNewsletter) << "request answered with status" << status;
    else
        answer = readReply(reply->readAll());
    qCDebug(lcNewsletter) << "answer" << answer.outcome;
    emit busyChanged();
    emit finished(answer.outcome, answer.message);
}
