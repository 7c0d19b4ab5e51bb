// vendolo-content-gen: writes the mall's documents and paints its pictures into assets/.
//
//   QT_QPA_PLATFORM=offscreen build/tools/content-gen/vendolo-content-gen \
//       [--description tools/content-gen/mall-content.json] [--assets assets] [--documents-only]
//       [--scales 1,2,3] [--contact-sheet /tmp/sheet.png]
//
// Pictures are painted at each scale given (1: the pictures themselves, committed under assets/;
// 2 and 3: their "@2x"/"@3x" copies, which the build paints into its own tree).
#include "Artist.h"
#include "DocumentWriter.h"
#include "LogoPainter.h"
#include "MallContent.h"
#include "ScenePainter.h"
#include "ShopFrontPainter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

// One picture to paint: how, at a scale, and the files it is saved to at scale 1.
struct Job
{
    std::function<QImage(int scale)> paint;
    QStringList paths;
};

struct Output
{
    QString assets;
    QString origin;
    QList<Job> jobs;
    QString error;

    // Packaged path of an address under the rule that encodes first (store and restaurant pictures),
    // or leaves the address as it is (news and gallery).
    [[nodiscard]] QString packaged(const QString &path, bool encoded) const
    {
        const QString address = origin + path;
        const QString part = (encoded ? MallContent::encodeUri(address) : address).mid(origin.size());
        return assets + QStringLiteral("/local") + part;
    }
    [[nodiscard]] QString server(const QString &path) const { return assets + QStringLiteral("/server") + path; }

    void put(std::function<QImage(int)> paint, const QStringList &paths) { jobs.append({std::move(paint), paths}); }
};

bool planOutlets(const MallContent &content, const QList<Outlet> &outlets, const QString &kind, Output &out)
{
    for (const Outlet &o : outlets) {
        const Category *category = kind == QLatin1String("ristoranti") ? &content.restaurantCategory
                                                                       : content.shopCategory(o.categories.value(0));
        if (!category) {
            out.error = QStringLiteral("store %1 names no known category").arg(o.id);
            return false;
        }
        const QString logo = content.logoPath(o, kind);
        const CategoryStyle style = category->style;
        out.put([o, style](int scale) { return LogoPainter::paint(o, style, scale); }, {out.packaged(logo, true), out.server(logo)});
        for (int n = 0; n < o.pictures; ++n) {
            const QString picture = content.picturePath(o, kind, n);
            out.put([o, style, n](int scale) { return ShopFrontPainter::paint(o, style, n, scale); },
                    {out.packaged(picture, true), out.server(picture)});
        }
    }
    return true;
}

// Every picture of the content, in the order they are listed (and written).
bool planAll(const MallContent &content, Output &out)
{
    if (!planOutlets(content, content.shops, QStringLiteral("negozi"), out)
        || !planOutlets(content, content.restaurants, QStringLiteral("ristoranti"), out))
        return false;
    for (const NewsItem &n : content.news) {
        if (n.picture.isEmpty())
            continue;
        // The server keeps every picture it ever published, also those of news it no longer lists,
        // so the packaged news show their pictures online too.
        QStringList paths{out.server(content.newsPath(n))};
        if (n.packaged)
            paths << out.packaged(content.newsPath(n), false);
        out.put([n](int scale) { return ScenePainter::news(n, scale); }, paths);
    }
    for (const Photo &ph : content.photos) {
        out.put([ph](int scale) { return ScenePainter::photo(ph, ph.fullSize(), scale); },
                {out.packaged(content.photoPath(ph), false), out.server(content.photoPath(ph))});
        out.put([ph](int scale) { return ScenePainter::photo(ph, ph.thumbSize(), scale); },
                {out.packaged(content.thumbPath(ph), false), out.server(content.thumbPath(ph))});
    }
    for (const GiftList &l : content.giftLists)
        for (const Gift &g : l.gifts)
            out.put([g](int scale) { return ScenePainter::gift(g, scale); },
                    {out.assets + content.giftPicturesPath + QLatin1Char('/') + g.picture});
    return true;
}

// "name.jpg" at scale 2: "name@2x.jpg", Qt's name for the copy with twice the pixels.
QString atScale(const QString &path, int scale)
{
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

// The pictures' folders, emptied before painting so that a renamed store leaves no stale folder.
void clearPictureFolders(const MallContent &content, const Output &out)
{
    for (const QString &dir : {out.assets + QStringLiteral("/local") + content.mediaPath,
                               out.assets + QStringLiteral("/server") + content.mediaPath,
                               out.assets + content.giftPicturesPath})
        QDir(dir).removeRecursively();
}

// The JPEG quality of a picture at that scale: the copies for dense screens hide their artefacts
// in pixels two or three times smaller, and are kept small for the package.
int jpegQuality(int scale)
{
    return scale == 1 ? 80 : (scale == 2 ? 72 : 65);
}

// Whether a JPEG at that scale is written in progressive scans. The copies are not: a progressive
// JPEG is decoded holding the coefficients of the whole picture besides its pixels (two bytes a
// sample, 5 MB for a 2x gallery photo), where a sequential one is decoded a band at a time.
bool progressive(int scale)
{
    return scale == 1;
}

// Paints the planned pictures at each scale, those of one shard of shards (every shard-th from
// the first), one after the other.
bool paintShard(Output &out, const QList<int> &scales, int shard, int shards)
{
    int n = 0;
    for (const int scale : scales) {
        for (const Job &job : std::as_const(out.jobs)) {
            if (n++ % shards != shard)
                continue;
            QStringList paths;
            for (const QString &path : job.paths)
                paths << atScale(path, scale);
            if (!Artist::save(job.paint(scale), paths, &out.error, jpegQuality(scale), progressive(scale)))
                return false;
        }
    }
    return true;
}

// Paints every planned picture on every core: in as many processes of this program, each with a
// shard of them. Not in threads: text drawn at once in threads of one process does not always come
// out the same, and every run must give the same bytes.
bool paintInProcesses(Output &out, int shards)
{
    QList<QProcess *> workers;
    QStringList arguments = QCoreApplication::arguments().mid(1);
    arguments << QStringLiteral("--pictures-only") << QStringLiteral("--jobs") << QStringLiteral("1");
    for (int shard = 0; shard < shards; ++shard) {
        auto *worker = new QProcess;
        worker->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker->setStandardOutputFile(QProcess::nullDevice());
        worker->start(QCoreApplication::applicationFilePath(),
                      arguments + QStringList{QStringLiteral("--shard"), QStringLiteral("%1/%2").arg(shard).arg(shards)});
        workers << worker;
    }
    bool ok = true;
    for (QProcess *worker : std::as_const(workers)) {
        if (!worker->waitForFinished(-1) || worker->exitStatus() != QProcess::NormalExit || worker->exitCode() != 0) {
            out.error = QStringLiteral("a painter process failed");
            ok = false;
        }
        delete worker;
    }
    return ok;
}

// A grid of small copies of the pictures, to look them over at a glance.
bool contactSheet(const QStringList &files, const QString &path, int from, int count)
{
    const int cell = 150, columns = 10;
    const QStringList chosen = files.mid(from, count);
    const int rows = (chosen.size() + columns - 1) / columns;
    QImage sheet(columns * cell, qMax(1, rows) * cell, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < chosen.size(); ++i) {
        const QImage img(chosen.at(i));
        const QImage small = img.scaled(cell - 6, cell - 6, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QPointF((i % columns) * cell + (cell - small.width()) / 2.0, (i / columns) * cell + (cell - small.height()) / 2.0), small);
    }
    p.end();
    return sheet.save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the mall's documents and pictures into the assets folder."));
    parser.addHelpOption();
    const QCommandLineOption description(QStringLiteral("description"), QStringLiteral("The content description (JSON)."),
                                         QStringLiteral("file"), QStringLiteral(VENDOLO_SOURCE_DIR "/tools/content-gen/mall-content.json"));
    const QCommandLineOption assets(QStringLiteral("assets"), QStringLiteral("The assets folder to write into."), QStringLiteral("dir"),
                                    QStringLiteral(VENDOLO_SOURCE_DIR "/assets"));
    const QCommandLineOption documentsOnly(QStringLiteral("documents-only"), QStringLiteral("Write the documents, paint nothing."));
    const QCommandLineOption sheet(QStringLiteral("contact-sheet"), QStringLiteral("Also write contact sheets of the pictures (name.png -> name-N.png)."),
                                   QStringLiteral("png"));
    const QCommandLineOption scalesOption(QStringLiteral("scales"),
                                          QStringLiteral("The scales to paint the pictures at (1, 2, 3), comma-separated."),
                                          QStringLiteral("list"), QStringLiteral("1"));
    const QCommandLineOption picturesOnly(QStringLiteral("pictures-only"), QStringLiteral("Paint the pictures, write no document."));
    const QCommandLineOption jobs(QStringLiteral("jobs"), QStringLiteral("Painter processes (default: one per core)."),
                                  QStringLiteral("n"), QString::number(QThread::idealThreadCount()));
    const QCommandLineOption shardOption(QStringLiteral("shard"), QStringLiteral("Paint only this share (k/n) and clear nothing."),
                                         QStringLiteral("k/n"));
    parser.addOptions({description, assets, documentsOnly, sheet, scalesOption, picturesOnly, jobs, shardOption});
    parser.process(app);

    MallContent content;
    QString error;
    if (!content.load(parser.value(description), &error)) {
        std::fprintf(stderr, "content-gen: %s\n", qPrintable(error));
        return 1;
    }
    QList<int> scales;
    for (const QString &part : parser.value(scalesOption).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int scale = part.trimmed().toInt();
        if (scale < 1 || scale > 3 || scales.contains(scale)) {
            std::fprintf(stderr, "content-gen: --scales takes 1, 2 and 3, each once\n");
            return 2;
        }
        scales << scale;
    }
    if (scales.isEmpty())
        scales << 1;
    const QString assetsDir = QDir(parser.value(assets)).absolutePath();
    DocumentWriter writer(content, assetsDir);
    if (!parser.isSet(picturesOnly) && !writer.writeAll(&error)) {
        std::fprintf(stderr, "content-gen: %s\n", qPrintable(error));
        return 1;
    }
    if (parser.isSet(documentsOnly))
        return 0;
    if (!Artist::loadFonts()) {
        std::fprintf(stderr, "content-gen: no font could be loaded\n");
        return 1;
    }
    Output out{assetsDir, content.origin, {}, {}};
    if (!planAll(content, out)) {
        std::fprintf(stderr, "content-gen: %s\n", qPrintable(out.error));
        return 1;
    }
    bool painted = false;
    if (parser.isSet(shardOption)) {
        const QStringList share = parser.value(shardOption).split(QLatin1Char('/'));
        const int shard = share.value(0).toInt(), shards = share.value(1).toInt();
        if (share.size() != 2 || shards < 1 || shard < 0 || shard >= shards) {
            std::fprintf(stderr, "content-gen: --shard takes k/n, 0 <= k < n\n");
            return 2;
        }
        painted = paintShard(out, scales, shard, shards);
    } else {
        clearPictureFolders(content, out);
        const int processes = qBound(1, parser.value(jobs).toInt(), 64);
        painted = processes == 1 ? paintShard(out, scales, 0, 1) : paintInProcesses(out, processes);
    }
    if (!painted) {
        std::fprintf(stderr, "content-gen: %s\n", qPrintable(out.error));
        return 1;
    }
    if (parser.isSet(shardOption))
        return 0;
    QStringList written;
    for (const Job &job : std::as_const(out.jobs))
        written << atScale(job.paths.first(), scales.first());
    std::printf("%lld pictures written at %lld scales\n", static_cast<long long>(written.size()),
                static_cast<long long>(scales.size()));
    if (parser.isSet(sheet)) {
        QString base = parser.value(sheet);
        base.chop(4);
        for (int from = 0, n = 0; from < written.size(); from += 100, ++n)
            if (!contactSheet(written, QStringLiteral("%1-%2.png").arg(base).arg(n), from, 100))
                return 1;
    }
    return 0;
}
