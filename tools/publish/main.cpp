/*
 * Runs a Publisher from the command line: it validates the arguments, loads the settings, checks
 * the content, writes the copy if no error was found and prints a report on stdout. With --check
 * it takes one folder and stops short of writing. The exit status is 2 for wrong usage, 1 when the
 * check or the writing left an error, and 0 otherwise, warnings included.
 */
#include "Publisher.h"

#include "foundation/Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QUrl>

#include <cstdio>

// vendolo-publish --origin https://mall.example/ [--picture-copies DIR] CONTENT_DIR OUT_DIR
// vendolo-publish --check [--json] CONTENT_DIR
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vendolo-publish"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks the mall's content folder with the app's own reader and limits and writes a copy "
                       "that any static web host can serve."));
    parser.addHelpOption();
    const QCommandLineOption origin(QStringLiteral("origin"),
                                    QStringLiteral("The address the content is served at (scheme://host[:port])."),
                                    QStringLiteral("url"));
    const QCommandLineOption canonical(QStringLiteral("canonical-origin"),
                                       QStringLiteral("The origin the documents name their pictures under."),
                                       QStringLiteral("url"), Settings::packagedOrigin());
    const QCommandLineOption check(QStringLiteral("check"), QStringLiteral("Only check; write nothing."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Write the report as JSON."));
    const QCommandLineOption packaged(QStringLiteral("packaged-dir"),
                                      QStringLiteral("The app's packaged content (its site table)."),
                                      QStringLiteral("dir"));
    const QCommandLineOption copies(QStringLiteral("picture-copies"),
                                    QStringLiteral("The pictures' 2x and 3x copies kept apart from the content "
                                                   "(a build tree's), copied in beside their pictures."),
                                    QStringLiteral("dir"));
    parser.addOptions({origin, canonical, check, json, packaged, copies});
    parser.addPositionalArgument(QStringLiteral("content"), QStringLiteral("The content folder."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("Where the copy is written."));
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    const bool checkOnly = parser.isSet(check);
    QString target = parser.value(origin).trimmed();
    // Trailing slashes go because path() must be empty below, and because the text takes the place
    // of an origin that has none: the slash following it in a document must stay single.
    while (target.endsWith(QLatin1Char('/')))
        target.chop(1);
    const QUrl targetUrl(target, QUrl::StrictMode);
    // Only a bare http or https origin passes. An address with a folder in it is refused, as the
    // content's paths start at the root of the host.
    const bool web = targetUrl.isValid() && !targetUrl.host().isEmpty()
        && (targetUrl.scheme() == QLatin1String("http") || targetUrl.scheme() == QLatin1String("https"))
        && targetUrl.path().isEmpty();
    // The origin matters only for writing, so --check is accepted without one.
    if (positional.size() != (checkOnly ? 1 : 2) || (!checkOnly && !web)) {
        std::fprintf(stderr, "usage: vendolo-publish --origin https://mall.example/ CONTENT_DIR OUT_DIR\n"
                             "       vendolo-publish --check [--json] CONTENT_DIR\n");
        return 2;
    }
    // Only the packaged folder is handed on from this command line. It is loaded ahead of check(),
    // which looks location codes up in the site table.
    QStringList settings;
    if (parser.isSet(packaged))
        settings << QStringLiteral("--packaged-dir") << parser.value(packaged);
    Settings::load(settings);

    QString canonicalOrigin = parser.value(canonical);
    while (canonicalOrigin.endsWith(QLatin1Char('/')))
        canonicalOrigin.chop(1);
    Publisher publisher(positional.at(0), canonicalOrigin);
    publisher.check();
    // check() does not look at the copies, so setting them after it is early enough for write().
    if (parser.isSet(copies))
        publisher.setPictureCopies(parser.value(copies));
    // The result of write() can be ignored: wherever it returns false it has also recorded an
    // error, which the report shows and hasErrors() turns into status 1.
    if (!checkOnly && !publisher.hasErrors())
        publisher.write(positional.at(1), target);
    const QByteArray report = parser.isSet(json) ? QJsonDocument(publisher.jsonReport()).toJson()
                                                 : publisher.textReport().toUtf8();
    std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
    return publisher.hasErrors() ? 1 : 0;
}
