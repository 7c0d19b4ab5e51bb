// Generates the mall's packaged site data from its description: the floor plans, the walkability
// grids and the location table, after checking every rule they must keep together.
//
//   vendolo_site [--description mall.json] [--out assets-dir] [--check] [--preview dir]
//
// With --check nothing is written; the exit code says whether the description is sound.
#include "PlanPainter.h"
#include "Site.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QBuffer>
#include <QSaveFile>

#include <cstdio>

namespace {

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves an existing file as it was. The directory is created first because the output
// goes into subdirectories; if that fails, the open fails and is reported.
bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

// Returns 1 for a faulty description, a font that won't load or a failed write, and 0 otherwise.
// All checks come before the first write, so a bad description leaves the output untouched.
int main(int argc, char **argv)
{
    // Must be set before the application object is built, because the platform plugin is chosen
    // there. Offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("description"), QStringLiteral("The mall's description."), QStringLiteral("file"),
                      QStringLiteral(VENDOLO_SOURCE_DIR "/tools/site/mall.json")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("The packaged directory to write."), QStringLiteral("dir"),
                      QStringLiteral(VENDOLO_SOURCE_DIR "/assets")});
    parser.addOption({QStringLiteral("check"), QStringLiteral("Check the description only.")});
    parser.addOption({QStringLiteral("preview"),
                      QStringLiteral("Also write each plan as a phone shows it (320 and 720 px wide) into dir."),
                      QStringLiteral("dir")});
    parser.process(app);

    QStringList errors;
    const Site::Mall mall = Site::load(parser.value(QStringLiteral("description")), errors);
    // Skipped after a loading error, since a partly loaded mall would produce misleading follow-on
    // messages.
    if (errors.isEmpty())
        Site::check(mall, errors);
    for (const QString &e : errors)
        std::fprintf(stderr, "%s\n", qPrintable(e));
    if (!errors.isEmpty())
        return 1;
    if (parser.isSet(QStringLiteral("check")))
        return 0;

    const int id = QFontDatabase::addApplicationFont(QStringLiteral(VENDOLO_SOURCE_DIR "/src/qml/fonts/RobotoCondensed-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A font that failed to load has no families, so this one test covers both steps.
    if (families.isEmpty()) {
        std::fprintf(stderr, "cannot load the plan font\n");
        return 1;
    }
    const PlanPainter painter(families.first());
    const QDir out(parser.value(QStringLiteral("out")));
    bool ok = true;
    for (const Site::Floor &floor : mall.floors) {
        QByteArray png;
        {
            // The inner scope ends the buffer's hold on the bytes before they are written out.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            const QImage plan = painter.paint(mall, floor);
            plan.save(&buffer, "PNG");
            if (parser.isSet(QStringLiteral("preview"))) {
                const QDir preview(parser.value(QStringLiteral("preview")));
                // Scaled from the full-size image just encoded, keeping its proportions.
                for (const int width : {320, 720})
                    plan.scaledToWidth(width, Qt::SmoothTransformation)
                        .save(preview.filePath(QStringLiteral("floor%1-%2.png").arg(floor.number).arg(width)));
            }
        }
        // The write stands on the right of &=, so it runs even after an earlier failure and one
        // run reports every file that can't be written.
        ok &= write(out.filePath(QStringLiteral("remote/images/floor%1.png").arg(floor.number)), png);
        ok &= write(out.filePath(QStringLiteral("maps/floor%1.xml").arg(floor.number)), Site::gridXml(mall, floor));
    }
    ok &= write(out.filePath(QStringLiteral("maps/locations.json")), Site::locationsJson(mall));
    return ok ? 0 : 1;
}
