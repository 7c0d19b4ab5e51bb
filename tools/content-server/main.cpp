/*
 * Turns the command line into a configured ContentServer, prints the origin it answers at and then
 * serves until the event loop ends. The origin to replace, the extra folders and the faults are
 * set before start(), so the first request already meets them. A bad command line ends with status
 * 2 and a failed bind with 1, each with a message on stderr, which leaves stdout to the origin.
 */
#include "ContentServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

// vendolo-content-server --root DIR [--port N] [--bind ADDRESS] [--fault PATH=RULE ...]
//                        [--canonical-origin URL] [--also DIR ...]
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vendolo dev content server"));
    parser.addHelpOption();
    const QCommandLineOption root(QStringLiteral("root"), QStringLiteral("Content folder."), QStringLiteral("dir"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0 = any free)."),
                                  QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption bind(QStringLiteral("bind"), QStringLiteral("Address to bind."),
                                  QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("PATH=RULE, RULE one of: a status code, delay:MS, drop, malformed, "
                                                  "refuse, trickle:MS, empty, huge, redirect:PORT, redirect:/PATH."),
                                   QStringLiteral("rule"));
    const QCommandLineOption canonical(QStringLiteral("canonical-origin"),
                                       QStringLiteral("Origin named in the documents, served as this server's own "
                                                      "(empty: documents are served unchanged)."),
                                       QStringLiteral("url"), ContentServer::CANONICAL_ORIGIN);
    const QCommandLineOption also(QStringLiteral("also"),
                                  QStringLiteral("A folder served where the content folder holds no such file "
                                                 "(the build's 2x and 3x copies of the pictures); repeatable."),
                                  QStringLiteral("dir"));
    parser.addOptions({root, port, bind, fault, canonical, also});
    parser.process(app);
    if (!parser.isSet(root)) {
        std::fprintf(stderr, "--root is required\n");
        return 2;
    }
    ContentServer server(parser.value(root));
    server.setCanonicalOrigin(parser.value(canonical));
    for (const QString &dir : parser.values(also))
        server.addFallbackRoot(dir);
    for (const QString &rule : parser.values(fault)) {
        const qsizetype eq = rule.indexOf(QLatin1Char('='));
        // The split is at the first '=', so a rule may hold more of them: "/a.xml=delay:3000"
        // gives the path "/a.xml" and the rule "delay:3000". Both a missing '=' (-1) and an empty
        // path (0) are refused here, before setFault() judges the rule.
        if (eq <= 0 || !server.setFault(rule.left(eq), rule.mid(eq + 1))) {
            std::fprintf(stderr, "bad --fault %s\n", qPrintable(rule));
            return 2;
        }
    }
    if (server.start(QHostAddress(parser.value(bind)), parser.value(port).toUShort()) == 0) {
        std::fprintf(stderr, "cannot listen on %s:%s\n", qPrintable(parser.value(bind)), qPrintable(parser.value(port)));
        return 1;
    }
    // With port 0 the port is chosen while binding, so a caller learns it from this line.
    std::printf("%s\n", qPrintable(server.origin()));
    // Output to a pipe is held in a buffer, and exec() does not return while serving, so without
    // the flush a waiting script would not get the origin.
    std::fflush(stdout);
    return app.exec();
}
