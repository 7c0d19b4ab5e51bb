// The newsletter request against the dev content server on loopback: what the form handler reads,
// its answers, and every way a request can fail, each of which ends the request as a failure. And
// the form's checks before anything is sent, with their messages in both languages.
#include "ContentServer.h"
#include "TestSupport.h"
#include "foundation/Paths.h"
#include "newsletter/NewsletterForm.h"
#include "newsletter/NewsletterSender.h"
#include "session/SessionManager.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using Outcome = NewsletterSender::Outcome;
// Lets a whole form be a column of test data, which addColumn and QFETCH need a metatype for. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(NewsletterRules::Form)

namespace {

// What the server's form handler answers to a complete form. It carries both languages itself, so
// it does not change with the session language.
const QString SUBSCRIBED = QStringLiteral("Grazie! Iscrizione completata. / Thank you, you are subscribed.");

// A complete form whose values are awkward on purpose.
NewsletterRules::Form filledForm()
{
    // The values hold the separators and escapes of an encoded body. "%20" must arrive as those
    // three characters and not as a blank, "+" must not turn into a blank, and the blanks around
    // the postal code must survive.
    return {QStringLiteral("Anna & Co = 1+1 %20"), QStringLiteral("7"), QStringLiteral("11"), QStringLiteral("1980"),
            QStringLiteral("F"), QString::fromUtf8("Città"), QStringLiteral("Via Po 2; x=y&z"),
            QStringLiteral(" 20121 "), QStringLiteral("anna@example.com")};
}

} // namespace

// One content server runs for the whole class, while each test gets a fresh sandbox made with that
// server's origin. Most tests go through sendAndWait(), which reduces a request to its outcome and
// message; the others watch the signals themselves to check what happens in between.
class TestNewsletterSender : public QObject
{
    Q_OBJECT
    QTemporaryDir m_root;
    // Shared by the tests, so its faults and request counts outlive a single one. Tests that count
    // requests therefore compare with a number taken beforehand.
    std::unique_ptr<ContentServer> m_server;
    // Built in init() and dropped in cleanup(), which Qt Test also runs after a failed test.
    std::unique_ptr<TestSupport::Sandbox> m_sandbox;

    // Sends the form and waits for the end of the request, whatever it is.
    std::pair<Outcome, QString> sendAndWait(NewsletterSender &sender, const NewsletterRules::Form &form)
    {
        // The spy has to exist before send(), or a signal given early would be lost.
        QSignalSpy finished(&sender, &NewsletterSender::finished);
        // QVERIFY cannot be used in a function that returns a value. Instead, a breakdown comes
        // back with a text that no real failure carries, so the caller's comparison fails even
        // where it expects Outcome::Failed.
        if (!sender.send(form))
            return {Outcome::Failed, QStringLiteral("not sent")};
        // The sender must be busy as soon as send() returns. A request that ended inside send() is
        // reported here too, as finished is expected to come later from the event loop.
        if (!sender.busy() || !finished.wait(30000))
            return {Outcome::Failed, QStringLiteral("did not end")};
        // A sender still busy after finished could not take the next form.
        if (sender.busy())
            return {Outcome::Failed, QStringLiteral("still busy")};
        return {finished.at(0).at(0).value<Outcome>(), finished.at(0).at(1).toString()};
    }

private slots:
    void initTestCase()
    {
        // Runs once, before the first test. A start that returns 0 has failed, and a failure here
        // stops the whole class.
        m_server = std::make_unique<ContentServer>(m_root.path());
        QVERIFY(m_server->start() != 0);
    }
    void init()
    {
        TestSupport::failOnAnyWarning();
        // cleanup() has already emptied the pointer. Without that, the new sandbox would be built
        // before the old one was destroyed.
        m_sandbox = std::make_unique<TestSupport::Sandbox>(m_server->origin());
        // Tests set faults and do not take them back, so a leftover delay would otherwise slow or
        // fail the next test.
        m_server->clearFaults();
        // The expected English texts depend on this, and messagesInTheSessionLanguage() switches
        // the language.
        SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
    }
    void cleanup() { m_sandbox.reset(); }

    // The handler reads the nine variables exactly as typed: no character of a value is taken for
    // the syntax of the body.
    void bodyHoldsTheNineVariablesAsTyped()
    {
        NewsletterSender sender;
        // Waiting for the answer first makes sure the server has read the form before lastForm()
        // is asked.
        QCOMPARE(sendAndWait(sender, filledForm()), std::pair(Outcome::Subscribed, SUBSCRIBED));
        QList<QPair<QString, QString>> expected;
        // Names and order come from formVariables(), so this test is only about the transport:
        // what was put in must equal what the handler decoded.
        for (const auto &[name, value] : NewsletterRules::formVariables(filledForm()))
            expected.append({name, value});
        QCOMPARE(m_server->lastForm(), expected);
    }

    // An empty fault leaves the server working normally; the other rows make it misbehave for the
    // newsletter path only. Whatever the cause, the user gets the same failure message.
    void answers_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<NewsletterRules::Form>("form");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        const QString failure = NewsletterSender::failureMessage();
        NewsletterRules::Form noCity = filledForm();
        // The sender does not apply the form's rules, so an incomplete form reaches the handler,
        // which refuses it and names the variable that is empty.
        noCity.city.clear();
        QTest::newRow("accepted") << "" << filledForm() << int(Outcome::Subscribed) << SUBSCRIBED;
        QTest::newRow("refused") << "" << noCity << int(Outcome::Refused) << "Dati mancanti / Missing data: citta";
        QTest::newRow("error status") << "500" << filledForm() << int(Outcome::Failed) << failure;
        QTest::newRow("not found") << "404" << filledForm() << int(Outcome::Failed) << failure;
        QTest::newRow("connection dropped") << "drop" << filledForm() << int(Outcome::Failed) << failure;
        QTest::newRow("reply not XML") << "malformed" << filledForm() << int(Outcome::Failed) << failure;
        // The delay is far longer than the limit of 300 set in answers(), so the sender has to
        // give up by itself.
        QTest::newRow("no reply in time") << "delay:10000" << filledForm() << int(Outcome::Failed) << failure;
    }
    void answers()
    {
        QFETCH(QString, fault);
        QFETCH(NewsletterRules::Form, form);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        if (!fault.isEmpty())
            QVERIFY(m_server->setFault(Paths::SERVER_NEWSLETTER, fault));
        NewsletterSender sender;
        // Must be set before sending. It holds for all rows, and the wait of 30 seconds in
        // sendAndWait() leaves ample room for it to strike first.
        sender.setTimeout(300);
        QCOMPARE(sendAndWait(sender, form), std::pair(Outcome(outcome), message));
    }

    // The reply as the handler may write it: any root, the two children in any order, its own
    // encoding; markup in the message is text.
    void readReply_data()
    {
        // These rows go to the parser as bytes, with no server in between, so replies the dev
        // server does not produce can be tried as well.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        const QString failure = NewsletterSender::failureMessage();
        QTest::newRow("accepted") << QByteArray("<r><result>ok</result><message>Grazie</message></r>")
                                  << int(Outcome::Subscribed) << "Grazie";
        // The children are found by name, so neither the root's name nor their order may matter.
        QTest::newRow("refused, any root, children swapped")
            << QByteArray("<answer><message>Gia iscritto</message><result>failed</result></answer>")
            << int(Outcome::Refused) << "Gia iscritto";
        // The result is compared without the white space around it; otherwise an indented reply
        // would not be recognised as a refusal.
        QTest::newRow("refused, blanks around the result")
            << QByteArray("<r><result>\n  failed\n</result><message>No</message></r>") << int(Outcome::Refused) << "No";
        // A page that is XML but no answer of the handler (a captive portal's, a proxy's) sent nothing.
        QTest::newRow("no result") << QByteArray("<r><message>Fatto</message></r>") << int(Outcome::Failed)
                                   << failure;
        QTest::newRow("a portal's page") << QByteArray("<html><body><p>Accedi alla rete Wi-Fi</p></body></html>")
                                         << int(Outcome::Failed) << failure;
        // The entities are decoded once, by the XML parser. The tags that appear are characters of
        // the message and must not be stripped or read as elements.
        QTest::newRow("markup in the message is text")
            << QByteArray("<r><result>ok</result><message>&lt;b&gt;Grazie&lt;/b&gt;</message></r>")
            << int(Outcome::Subscribed) << "<b>Grazie</b>";
        // The byte E0 is "à" in ISO-8859-1 but does not form valid UTF-8 here. The reply must
        // reach the parser as raw bytes for the declaration to take effect.
        QTest::newRow("declared encoding")
            << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><r><result>failed</result>"
                          "<message>Citt\xe0 mancante</message></r>")
            << int(Outcome::Refused) << QString::fromUtf8("Città mancante");
        // The word ok is already there when the text breaks off. A reply cut short must not count
        // as a subscription.
        QTest::newRow("not XML") << QByteArray("<r><result>ok</res") << int(Outcome::Failed) << failure;
        QTest::newRow("empty") << QByteArray() << int(Outcome::Failed) << failure;
        QTest::newRow("a web page") << QByteArray("Service temporarily unavailable") << int(Outcome::Failed) << failure;
    }
    void readReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        const NewsletterSender::Answer answer = NewsletterSender::readReply(body);
        QCOMPARE(int(answer.outcome), outcome);
        QCOMPARE(answer.message, message);
    }

    // A reply larger than any answer is cut off as a failure, whether its length is announced or it
    // just keeps coming; it is never read whole, even when it would read as an answer.
    void largeReplyIsCutOff_data()
    {
        // With an announced length the sender can refuse on the header alone. Without one it has
        // to count what arrives.
        QTest::addColumn<bool>("announced");
        QTest::newRow("length announced") << true;
        QTest::newRow("no length, keeps coming") << false;
    }
    void largeReplyIsCutOff()
    {
        QFETCH(bool, announced);
        // A bare socket server, since the test needs to control the header and the pace of the
        // body.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // Counts the body handed to the socket, and also serves as the flag that the reply has
        // begun.
        qint64 written = 0;
        const QByteArray chunk(64 * 1024, 'x');
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The socket is captured by value because the variable belongs to the outer lambda,
            // which has returned by the time data arrives. The rest are locals of the test and may
            // be captured by reference.
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                // The reply starts at the blank line that ends the request's header. The request
                // body may set off readyRead again, and the second condition keeps the reply from
                // being started twice.
                if (!socket->readAll().contains("\r\n\r\n") || written > 0)
                    return;
                QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n";
                // 104857600 is 100 * 1024 * 1024, the same amount at which the writing below
                // stops.
                if (announced)
                    head += "Content-Length: 104857600\r\n";
                socket->write(head + "\r\n<r><result>ok</result><message>");
                // A mark and not a count: anything above 0 means the reply has started.
                written = 1;
                // A valid answer of 100 MB, written as fast as it is taken.
                const auto more = [&, socket] {
                    // The next chunk waits until the last one has left the buffer. This keeps
                    // written close to what the other side has taken; filling the buffer freely
                    // would push it up whatever the sender did.
                    if (socket->bytesToWrite() > 0)
                        return;
                    // Gives the reply an end, so a sender that reads everything fails the test
                    // instead of being fed without limit.
                    if (written > 100 * 1024 * 1024) {
                        socket->disconnectFromHost();
                        return;
                    }
                    socket->write(chunk);
                    written += chunk.size();
                };
                // Each chunk that leaves asks for the next one; the direct call below covers the
                // case that nothing is pending yet.
                connect(socket, &QTcpSocket::bytesWritten, socket, more);
                more();
            });
        });
        // Points the sender at this test's server in place of the shared one, until the end of the
        // function.
        TestSupport::Sandbox sandbox(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
        NewsletterSender sender;
        QCOMPARE(sendAndWait(sender, filledForm()), std::pair(Outcome::Failed, NewsletterSender::failureMessage()));
        // The server has always written more than the sender has read, because chunks sit in the
        // socket buffers on both sides. 16 MB leaves room for that and is still far from the full
        // 100 MB.
        QVERIFY2(written < 16 * 1024 * 1024, QByteArray::number(written));
    }

    // Nobody listening on the port at all.
    void serverUnreachable()
    {
        QString origin;
        {
            // A server is started only to learn an origin that was just in use. It is destroyed at
            // the end of the block, which leaves its port with no listener when the form is sent.
            ContentServer gone(m_root.path());
            QVERIFY(gone.start() != 0);
            origin = gone.origin();
        }
        TestSupport::Sandbox sandbox(origin);
        NewsletterSender sender;
        QCOMPARE(sendAndWait(sender, filledForm()), std::pair(Outcome::Failed, NewsletterSender::failureMessage()));
    }

    // While a request is outstanding no second one starts.
    void oneRequestAtATime()
    {
        // The delay keeps the first request open while the second send() is tried.
        QVERIFY(m_server->setFault(Paths::SERVER_NEWSLETTER, QStringLiteral("delay:200")));
        const int before = m_server->requestCount(Paths::SERVER_NEWSLETTER);
        NewsletterSender sender;
        QSignalSpy finished(&sender, &NewsletterSender::finished);
        QVERIFY(sender.send(filledForm()));
        QVERIFY(!sender.send(filledForm()));
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.size(), 1);
        // The refused send() must leave no trace: neither a second signal nor a second request on
        // the server.
        QCOMPARE(m_server->requestCount(Paths::SERVER_NEWSLETTER), before + 1);
        // The refusal lasts only as long as the request, so the same sender can be used again
        // after finished.
        QVERIFY(sender.send(filledForm()));
        QVERIFY(finished.wait(30000));
    }

    // A form that fails a rule gives that rule's message and sends nothing; a form that passes is
    // sent, and the handler's answer comes as the alert of a subscription.
    void formChecksBeforeSending()
    {
        const int before = m_server->requestCount(Paths::SERVER_NEWSLETTER);
        NewsletterForm form;
        QSignalSpy alerts(&form, &NewsletterForm::alert);
        // Fields missing from the map count as empty. The name passes, so the first failure is
        // rule 2, the date of birth.
        QVERIFY(!form.submit({{QStringLiteral("name"), QStringLiteral("Anna")}}));
        QCOMPARE(alerts.size(), 1);
        // The alert is already there without waiting, as the checks run inside submit(). Its
        // second value tells a subscription (true) from other messages (false).
        QCOMPARE(alerts.at(0), (QVariantList{QStringLiteral("Date of birth fields are required"), false}));
        QCOMPARE(m_server->requestCount(Paths::SERVER_NEWSLETTER), before);

        const NewsletterRules::Form f = filledForm();
        const QVariantMap fields{{"name", f.name}, {"day", f.day},         {"month", f.month},
                                 {"year", f.year}, {"sex", f.sex},         {"city", f.city},
                                 {"address", f.address}, {"cap", f.cap}, {"email", f.email}};
        QVERIFY(form.submit(fields));
        QVERIFY(form.sending());
        // A second submit during sending is refused without an alert; if it gave one, that would
        // take the place of the server's answer at index 1 below.
        QVERIFY(!form.submit(fields));
        QVERIFY(alerts.wait(30000));
        QVERIFY(!form.sending());
        QCOMPARE(alerts.at(1), (QVariantList{SUBSCRIBED, true}));
        QCOMPARE(m_server->requestCount(Paths::SERVER_NEWSLETTER), before + 1);
    }

    // One row per rule number that firstFailingRule() can return, with the wording the user sees
    // in each language.
    void messagesInTheSessionLanguage_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        QTest::newRow("1") << 1 << QString::fromUtf8("Il campo nome è obbligatorio") << "Name field is required";
        QTest::newRow("2") << 2 << QString::fromUtf8("Il campo data di nascita è obbligatorio")
                           << "Date of birth fields are required";
        QTest::newRow("3") << 3 << "Il campo data di nascita non è compilato correttamente"
                           << "Date of birth field is invalid.";
        QTest::newRow("4") << 4 << QString::fromUtf8("Il campo città è obbligatorio") << "City field is required";
        QTest::newRow("5") << 5 << QString::fromUtf8("Il campo indirizzo è obbligatorio") << "Address field is required";
        QTest::newRow("6") << 6 << QString::fromUtf8("Il campo Cap è obbligatorio") << "Postal code field is required";
        QTest::newRow("7") << 7 << QString::fromUtf8("Il campo E-mail è obbligatorio") << "E-mail field is required";
        QTest::newRow("8") << 8 << "Il campo E-mail deve contenere un indirizzo valido"
                           << "E-mail field must contain a valid e-mail address";
        // 0 stands for the failure of a request here.
        QTest::newRow("failure") << 0 << QString::fromUtf8("Invio non riuscito: nessun dato è stato inviato. Riprova.")
                                 << "Sending failed: nothing was sent. Please try again.";
    }
    void messagesInTheSessionLanguage()
    {
        QFETCH(int, rule);
        QFETCH(QString, italian);
        QFETCH(QString, english);
        // The text is fetched anew at each call, after the language has been switched. A message
        // kept from an earlier call would fail the second comparison.
        const auto message = [rule] {
            return rule == 0 ? NewsletterSender::failureMessage() : NewsletterForm::ruleMessage(rule);
        };
        SessionManager::instance()->setSessionLanguage(QStringLiteral("ita"));
        QCOMPARE(message(), italian);
        SessionManager::instance()->setSessionLanguage(QStringLiteral("eng"));
        QCOMPARE(message(), english);
    }
};

// Sockets and QSignalSpy::wait() need a core application with an event loop, but no window system.
QTEST_GUILESS_MAIN(TestNewsletterSender)

#include "tst_newsletter_sender.moc"
