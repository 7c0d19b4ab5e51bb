// The newsletter form's rules: the date filter, the e-mail format test, the order of the checks and
// the variables of the request.
#include "newsletter/NewsletterRules.h"

#include <QTest>
#include <QVariantMap>

namespace {

// A form that passes every rule; each case changes some of its fields.
NewsletterRules::Form filledForm(const QVariantMap &changes = {})
{
    // The values go in by position: name, day, month, year, sex, city, address, cap, e-mail. They
    // are all strings, so two swapped ones would still compile and only show up as odd test
    // results.
    NewsletterRules::Form f{QStringLiteral("Mario Rossi"), QStringLiteral("7"), QStringLiteral("11"),
                            QStringLiteral("1980"), QStringLiteral("M"), QStringLiteral("Milano"),
                            QStringLiteral("Via Roma 1"), QStringLiteral("20121"),
                            QStringLiteral("mario.rossi@example.com")};
    // Ties the keys used in the test rows to pointers into f, so a change is written straight into
    // the form that is returned.
    const std::pair<const char *, QString *> fields[] = {
        {"name", &f.name}, {"day", &f.day},         {"month", &f.month}, {"year", &f.year},   {"sex", &f.sex},
        {"city", &f.city}, {"address", &f.address}, {"cap", &f.cap},     {"email", &f.email},
    };
    // The test is whether the key is there, not whether its value is empty: a key with an empty
    // text must blank the field. A key that is not in the table is passed over in silence, so a
    // misspelt one leaves the form valid.
    for (const auto &[name, field] : fields)
        if (changes.contains(QLatin1String(name)))
            *field = changes.value(QLatin1String(name)).toString();
    return f;
}

} // namespace

// Qt Test runs each test once per row of the _data function of the same name. The rules are called
// directly with plain values, so no form, network or event loop takes part, and a case is added by
// adding a row.
class TestNewsletterRules : public QObject
{
    Q_OBJECT
private slots:
    // The rows fix two steps and their order: a last character that is no digit is dropped, then
    // one more character if the text is still too long. Each step happens at most once per call.
    void checkIsNumeric_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << 2 << "";
        QTest::newRow("digits within the length") << "12" << 2 << "12";
        QTest::newRow("letter at the end dropped") << "1a" << 2 << "1";
        QTest::newRow("only a letter") << "a" << 2 << "";
        QTest::newRow("blank at the end dropped") << "1 " << 2 << "1";
        QTest::newRow("third digit of a day dropped") << "123" << 2 << "12";
        QTest::newRow("fifth digit of a year dropped") << "19801" << 4 << "1980";
        // Both steps act here: the letter goes and leaves 123, which is still longer than 2, so
        // the 3 goes too.
        QTest::newRow("letter, then the length") << "123a" << 2 << "12";
        // A character outside the first plane goes whole, not half of it.
        QTest::newRow("emoji at the end dropped whole") << QString::fromUtf8("1😀") << 2 << "1";
        // An emoji is two code units in a QString. It fits the length of 4, so it is the digit
        // test alone that must remove both halves; removing one would leave a broken character.
        QTest::newRow("only an emoji") << QString::fromUtf8("😀") << 4 << "";
        // Only the last character is examined, so a result may still hold letters further in.
        QTest::newRow("letter before the end kept") << "a1" << 2 << "a1";
        // Seven digits against a length of 4 lose just one. Callers cannot take the result of a
        // single call to fit maxLength.
        QTest::newRow("one character per run") << "1234567" << 4 << "123456";
        QTest::newRow("only the last of several letters") << "ab" << 4 << "a";
        // U+0663 is an Arabic-Indic digit, which QChar::isDigit() accepts. The rule has to compare
        // with 0 to 9 itself to drop it.
        QTest::newRow("digits 0 to 9 only") << QString::fromUtf8("1\u0663") << 2 << "1";
    }
    void checkIsNumeric()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(QString, expected);
        QCOMPARE(NewsletterRules::checkIsNumeric(text, maxLength), expected);
    }

    // The rows describe a search for an address somewhere in the text, not a match of the whole
    // text. That explains why some odd looking inputs are valid.
    void isValidEmail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "mario.rossi@example.com" << true;
        QTest::newRow("every listed character") << "mario_rossi-1.x@mail-server.co.uk" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no at sign") << "mario.example.com" << false;
        QTest::newRow("nothing before the at sign") << "@example.com" << false;
        QTest::newRow("no full stop after the at sign") << "mario@examplecom" << false;
        QTest::newRow("upper case right after the at sign") << "mario@Example.com" << false;
        QTest::newRow("upper case ending") << "mario@example.COM" << false;
        QTest::newRow("upper case before, listed character just before the at sign")
            << "Mario.Rossi@example.com" << true;
        QTest::newRow("upper case just before the at sign") << "mariO@example.com" << false;
        QTest::newRow("one letter after the only full stop") << "mario@example.c" << false;
        QTest::newRow("five letters after the last full stop") << "mario@example.museum" << true;
        QTest::newRow("digits after the last full stop") << "mario@example.123" << false;
        QTest::newRow("underscore in the domain") << "mario@exa_mple.com" << false;
        QTest::newRow("characters around the sequence") << "<mario@example.it>!" << true;
        QTest::newRow("unlisted character before the sequence") << "mario+news@example.it" << true;
        QTest::newRow("blank inside the sequence") << "mario @example.it" << false;
    }
    void isValidEmail()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(NewsletterRules::isValidEmail(text), valid);
    }

    // The expected number is that of the first check that fails, or 0 when the form passes: 1
    // name, 2 date incomplete, 3 date out of range, 4 city, 5 address, 6 postal code, 7 e-mail
    // empty, 8 e-mail invalid.
    void firstFailingRule_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<int>("rule");
        const QString empty;
        QVariantMap allEmpty;
        for (const char *f : {"name", "day", "month", "year", "city", "address", "cap", "email"})
            allEmpty.insert(QLatin1String(f), empty);
        QTest::newRow("filled") << QVariantMap{} << 0;
        QTest::newRow("all empty: only the name") << allEmpty << 1;
        QTest::newRow("name empty") << QVariantMap{{"name", empty}} << 1;
        QTest::newRow("name of blanks is not empty") << QVariantMap{{"name", "  "}} << 0;
        QTest::newRow("day empty") << QVariantMap{{"day", empty}} << 2;
        QTest::newRow("month empty") << QVariantMap{{"month", empty}} << 2;
        QTest::newRow("year empty") << QVariantMap{{"year", empty}} << 2;
        QTest::newRow("day 0") << QVariantMap{{"day", "0"}} << 3;
        QTest::newRow("day 32") << QVariantMap{{"day", "32"}} << 3;
        QTest::newRow("month 0") << QVariantMap{{"month", "0"}} << 3;
        QTest::newRow("month 13") << QVariantMap{{"month", "13"}} << 3;
        // Day and month are held to their own ranges, 1 to 31 and 1 to 12, and never to each
        // other, so 31 February passes.
        QTest::newRow("day 31 of month 2") << QVariantMap{{"day", "31"}, {"month", "2"}} << 0;
        QTest::newRow("day 01, month 12") << QVariantMap{{"day", "01"}, {"month", "12"}} << 0;
        QTest::newRow("year of three digits") << QVariantMap{{"year", "198"}} << 3;
        QTest::newRow("year of five digits") << QVariantMap{{"year", "19801"}} << 3;
        // The year is judged by its length alone: four letters pass where three or five digits
        // fail.
        QTest::newRow("year of four letters") << QVariantMap{{"year", "abcd"}} << 0;
        // A text that does not convert passes the range check, while "0" fails it. As toInt()
        // gives 0 for both, the rule must look at whether the conversion worked.
        QTest::newRow("day that is no number") << QVariantMap{{"day", "a1"}} << 0;
        QTest::newRow("month that is no number") << QVariantMap{{"month", "x"}} << 0;
        QTest::newRow("negative day") << QVariantMap{{"day", "-1"}} << 3;
        QTest::newRow("city empty") << QVariantMap{{"city", empty}} << 4;
        QTest::newRow("address empty") << QVariantMap{{"address", empty}} << 5;
        QTest::newRow("postal code empty") << QVariantMap{{"cap", empty}} << 6;
        QTest::newRow("e-mail empty") << QVariantMap{{"email", empty}} << 7;
        QTest::newRow("e-mail invalid") << QVariantMap{{"email", "mario@Example.com"}} << 8;
        // Two fields are wrong at once in this row and the next two, which pins the order of the
        // checks: the lower number must win.
        QTest::newRow("date before city") << QVariantMap{{"day", "32"}, {"city", empty}} << 3;
        QTest::newRow("name before e-mail") << QVariantMap{{"name", empty}, {"email", "x"}} << 1;
        QTest::newRow("postal code before e-mail") << QVariantMap{{"cap", empty}, {"email", empty}} << 6;
    }
    void firstFailingRule()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(int, rule);
        QCOMPARE(NewsletterRules::firstFailingRule(filledForm(changes)), rule);
    }

    // The nine variables in their order, the texts exactly as typed.
    void formVariables()
    {
        // Blanks, &, =, + and % have a meaning in an encoded request body. They must come out
        // unchanged here, since encoding is not the task of this step.
        const NewsletterRules::Form form = filledForm(
            {{"name", " Anna & Co = 1+1 "}, {"sex", "F"}, {"address", "Via Po 2%"}, {"city", "Città"}});
        using Vars = QList<std::pair<QString, QString>>;
        // The lists are compared in order, and the address comes before the city although the form
        // holds them the other way round. The parentheses keep the commas inside the braces from
        // splitting the macro's arguments.
        QCOMPARE(NewsletterRules::formVariables(form),
                 (Vars{{"nome", " Anna & Co = 1+1 "}, {"giorno", "7"}, {"mese", "11"}, {"anno", "1980"},
                       {"sesso", "F"}, {"indirizzo", "Via Po 2%"}, {"citta", QString::fromUtf8("Città")},
                       {"cap", "20121"}, {"email", "mario.rossi@example.com"}}));
    }
};

// No application object is created, so a test added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestNewsletterRules)

#include "tst_newsletter_rules.moc"
