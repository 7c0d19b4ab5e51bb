#pragma once

#include <QList>
#include <QString>

#include <utility>

// The newsletter form's rules: the filter of the date inputs, the e-mail format test, the order in
// which the fields are checked, and the variables the form handler receives.
namespace NewsletterRules {
// The day/month/year filter, run after each change: the text as the filter leaves it.
QString checkIsNumeric(const QString &text, int maxLength);
// The format test of the e-mail field.
bool isValidEmail(const QString &text);
struct Form { QString name, day, month, year, sex, city, address, cap, email; };
// 0 when every rule passes, else the number (1 to 8) of the first rule that fails.
int firstFailingRule(const Form &form);
// The form variables of the request, in the order the form handler lists them, texts as typed.
QList<std::pair<QString, QString>> formVariables(const Form &form);
}
