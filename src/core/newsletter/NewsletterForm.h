#pragma once

#include "newsletter/NewsletterRules.h"
#include "newsletter/NewsletterSender.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The newsletter screen's C++ side: the filter of the date inputs, the rules tried in their order
// when the visitor presses the button, with their messages in the session language, and the
// request that follows when every rule passes.
class NewsletterForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(int dayLength READ dayLength CONSTANT)
    Q_PROPERTY(int monthLength READ monthLength CONSTANT)
    Q_PROPERTY(int yearLength READ yearLength CONSTANT)
public:
    static constexpr int DAY_LENGTH = 2;
    static constexpr int MONTH_LENGTH = 2;
    static constexpr int YEAR_LENGTH = 4;

    explicit NewsletterForm(QObject *parent = nullptr);

    [[nodiscard]] bool sending() const { return m_sender.busy(); }
    [[nodiscard]] static int dayLength() { return DAY_LENGTH; }
    [[nodiscard]] static int monthLength() { return MONTH_LENGTH; }
    [[nodiscard]] static int yearLength() { return YEAR_LENGTH; }

    // A date input's text after a change, as the filter leaves it.
    Q_INVOKABLE [[nodiscard]] static QString filtered(const QString &text, int maxLength);
    // The form from the view's fields: name, day, month, year, sex, city, address, cap, email.
    [[nodiscard]] static NewsletterRules::Form formOf(const QVariantMap &fields);
    // The message of a rule (1 to 8) in the session language; empty for any other number.
    [[nodiscard]] static QString ruleMessage(int rule);

    // The button: the first rule that fails gives its message and nothing is sent; when all pass
    // the form is sent. True when a request was started.
    Q_INVOKABLE bool submit(const QVariantMap &fields);

signals:
    void sendingChanged();
    // A message for the visitor's alert. subscribed: the answer to an accepted subscription, whose
    // closing empties the form and leaves the screen.
    void alert(const QString &message, bool subscribed);

private:
    NewsletterSender m_sender;
};
