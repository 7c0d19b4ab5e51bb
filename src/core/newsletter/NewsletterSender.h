#pragma once

#include "foundation/Network.h"
#include "newsletter/NewsletterRules.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcNewsletter)

// Sends a filled newsletter form to the content server's form handler as a form-encoded POST and
// reads the handler's answer. One request at a time; every request ends, with an answer, a refusal
// or a failure (no network, an error status, no reply within the time-out, a reply that is not
// XML, a reply without a result, a reply larger than any answer), and a failure is never taken for
// an answer.
class NewsletterSender : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    enum class Outcome {
        Subscribed, // the handler took the form; its message says so
        Refused,    // the handler answered "failed"; its message says why
        Failed,     // no answer could be read: the visitor is told that nothing was sent
    };
    Q_ENUM(Outcome)

    struct Answer
    {
        Outcome outcome = Outcome::Failed;
        QString message;
    };

    // A request that has not ended by then is given up.
    static constexpr int TIMEOUT_MS = Network::TRANSFER_TIMEOUT_MS;
    // The handler's answer is a few lines: a reply announced or grown past this is cut off, unread,
    // as a failure.
    static constexpr qint64 MAX_REPLY_BYTES = 64 * 1024;

    explicit NewsletterSender(QObject *parent = nullptr);
    ~NewsletterSender() override;

    // Starts the request; false, and nothing sent, while another one is outstanding.
    bool send(const NewsletterRules::Form &form);
    [[nodiscard]] bool busy() const { return m_reply != nullptr; }
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // The request body: every name and value percent-encoded as UTF-8 (nothing but letters, digits
    // and "-._~" left as it is), so that no "&", "=", "+" or "%" of a value is read as syntax.
    [[nodiscard]] static QByteArray encode(const QList<std::pair<QString, QString>> &variables);
    // The handler's reply: a root element of any name holding "result" and "message". "failed" is a
    // refusal, any other result an accepted subscription; a body that is not XML, or one with no
    // result (a captive portal's page, a proxy's), fails.
    [[nodiscard]] static Answer readReply(const QByteArray &body);
    // The message of a failure, in the session language.
    [[nodiscard]] static QString failureMessage();

signals:
    void busyChanged();
    // After busy has turned false.
    void finished(NewsletterSender::Outcome outcome, const QString &message);

private:
    void finish();

    QPointer<QNetworkReply> m_reply;
    int m_timeoutMs = TIMEOUT_MS;
};
