/*
 * Joins the form's checks to its sender: submit turns the view's fields into a form, stops at the
 * first failing rule, and otherwise sends it. Rule messages and the sender's result both reach the
 * view through alert.
 */
#include "newsletter/NewsletterForm.h"

NewsletterForm::NewsletterForm(QObject *parent)
    : QObject(parent)
{
    connect(&m_sender, &NewsletterSender::busyChanged, this, &NewsletterForm::sendingChanged);
    connect(&m_sender, &NewsletterSender::finished, this,
            [this](NewsletterSender::Outcome outcome, const QString &message) {
                // Only the Subscribed outcome sets the flag; any other outcome shows its message
                // with false.
                emit alert(message, outcome == NewsletterSender::Outcome::Subscribed);
            });
}

QString NewsletterForm::filtered(const QString &text, int maxLength)
{
    return NewsletterRules::checkIsNumeric(text, maxLength);
}

NewsletterRules::Form NewsletterForm::formOf(const QVariantMap &fields)
{
    const auto field = [&](const char *name) { return fields.value(QLatin1String(name)).toString(); };
    // The values are positional, so their order must match the members of Form. A missing key
    // becomes an empty string.
    return {field("name"), field("day"),     field("month"), field("year"), field("sex"),
            field("city"), field("address"), field("cap"),   field("email")};
}

QString NewsletterForm::ruleMessage(int rule)
{
    // The numbers are those firstFailingRule returns, so both must change together.
    switch (rule) {
    case 1: return tr("Name field is required");
    case 2: return tr("Date of birth fields are required");
    case 3: return tr("Date of birth field is invalid.");
    case 4: return tr("City field is required");
    case 5: return tr("Address field is required");
    case 6: return tr("Postal code field is required");
    case 7: return tr("E-mail field is required");
    case 8: return tr("E-mail field must contain a valid e-mail address");
    default: return QString();
    }
}

bool NewsletterForm::submit(const QVariantMap &fields)
{
    // A second press while a request runs is ignored without an alert.
    if (m_sender.busy())
        return false;
    const NewsletterRules::Form form = formOf(fields);
    if (const int rule = NewsletterRules::firstFailingRule(form); rule != 0) {
        emit alert(ruleMessage(rule), false);
        return false;
    }
    return m_sender.send(form);
}
