// vendolo-content-gen: writes the mall's documents and paints its pictures into assets/.
//
//   QT_QPA_PLATFORM=offscreen build/tools/content-gen/vendolo-content-gen \
//       [--description tools/content-gen/mall-content.json] [--assets assets] [--documents-only]
//       [--contact-sheet /tmp/sheet.png]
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
#include <cstdio>

namespace {

struct Output
{
    QString assets;
    QString origin;
    QStringList written; // every picture written, for the contact sheet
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

    bool put(const QImage &image, const QStringList &paths)
    {
        if (!Artist::save(image, paths, &error))
            return false;
        written << paths.first();
        return true;
    }
};

bool paintOutlets(const MallContent &content, const QList<Outlet> &outlets, const QString &kind, Output &out)
{
    for (const Outlet &o : outlets) {
        const Category *category = kind == QLatin1String("ristoranti") ? &content.restaurantCategory
                                                                       : content.shopCategory(o.categories.value(0));
        if (!category) {
            out.error = QStringLiteral("store %1 names no known category").arg(o.id);
            return false;
        }
        const QString logo = content.logoPath(o, kind);
        if (!out.put(LogoPainter::paint(o, category->style), {out.packaged(logo, true), out.server(logo)}))
            return false;
        for (int n = 0; n < o.pictures; ++n) {
            const QString picture = content.picturePath(o, kind, n);
            if (!out.put(ShopFrontPainter::paint(o, category->style, n), {out.packaged(picture, true), out.server(picture)}))
                return false;
        }
    }
    return true;
}

bool paintAll(const MallContent &content, Output &out)
{
    // Start from empty picture folders so that a renamed store leaves no stale folder behind.
    for (const QString &dir : {out.assets + QStringLiteral("/local") + content.mediaPath,
                               out.assets + QStringLiteral("/server") + content.mediaPath,
                               out.assets + content.giftPicturesPath})
        QDir(dir).removeRecursively();
    if (!paintOutlets(content, content.shops, QStringLiteral("negozi"), out)
        || !paintOutlets(content, content.restaurants, QStringLiteral("ristoranti"), out))
        return false;
    for (const NewsItem &n : content.news) {
        if (n.picture.isEmpty())
            continue;
        // The server keeps every picture it ever published, also those of news it no longer lists,
        // so the packaged news show their pictures online too.
        QStringList paths{out.server(content.newsPath(n))};
        if (n.packaged)
            paths << out.packaged(content.newsPath(n), false);
        if (!out.put(ScenePainter::news(n), paths))
            return false;
    }
    for (const Photo &ph : content.photos) {
        if (!out.put(ScenePainter::photo(ph, ph.fullSize()), {out.packaged(content.photoPath(ph), false), out.server(content.photoPath(ph))})
            || !out.put(ScenePainter::photo(ph, ph.thumbSize()), {out.packaged(content.thumbPath(ph), false), out.server(content.thumbPath(ph))}))
            return false;
    }
    for (const GiftList &l : content.giftLists)
        for (const Gift &g : l.gifts)
            if (!out.put(ScenePainter::gift(g), {out.assets + content.giftPicturesPath + QLatin1Char('/') + g.picture}))
                return false;
    return true;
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
    parser.addOptions({description, assets, documentsOnly, sheet});
    parser.process(app);

    MallContent content;
    QString error;
    if (!content.load(parser.value(description), &error)) {
        std::fprintf(stderr, "content-gen: %s\n", qPrintable(error));
        return 1;
    }
    const QString assetsDir = QDir(parser.value(assets)).absolutePath();
    DocumentWriter writer(content, assetsDir);
    if (!writer.writeAll(&error)) {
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
    if (!paintAll(content, out)) {
        std::fprintf(stderr, "content-gen: %s\n", qPrintable(out.error));
        return 1;
    }
    std::printf("%lld pictures written\n", static_cast<long long>(out.written.size()));
    if (parser.isSet(sheet)) {
        QString base = parser.value(sheet);
        base.chop(4);
        for (int from = 0, n = 0; from < out.written.size(); from += 100, ++n)
            if (!contactSheet(out.written, QStringLiteral("%1-%2.png").arg(base).arg(n), from, 100))
                return 1;
    }
    return 0;
}
