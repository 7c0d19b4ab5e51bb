// Content from a host, measured end to end in one run against the dev content server on loopback
// (the mall's own content, assets/server):
//  - bytes the server sends for a launch's visit home → stores → news → gallery (the documents and
//    the pictures those screens show) with nothing kept (cold) and again with the stored copies
//    and the picture cache of the first (warm, content unchanged);
//  - with a stored copy and a server that answers after 3 s, the time from a request to its rows;
//    and without a stored copy, the time to the first rows when the server answers.
// Run by hand: build/bench/bench_hosting [repeats]
#include "ContentServer.h"
#include "foundation/Network.h"
#include "foundation/Settings.h"
#include "content/ContentReader.h"
#include "content/DataManager.h"
#include "content/ImageRule.h"
#include "content/PictureAccess.h"
#include "session/SessionManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

const QString SERVER = QStringLiteral(VENDOLO_ASSETS_DIR "/server");

void settle(const std::function<bool()> &done, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void setUp(const QString &origin, const QString &storage)
{
    Settings::Values v = Settings::defaults();
    v.origin = origin;
    v.storageDir = storage;
    v.packagedDir = QStringLiteral(VENDOLO_ASSETS_DIR);
    Settings::set(v);
    SessionManager::resetInstance();
    DataManager::resetInstance();
    SessionManager::instance()->setSessionLanguage(QStringLiteral("ita"));
    SessionManager::instance()->reportStatus(QStringLiteral("Service.available"));
}

// The feed's rows loaded, then the pictures its screen shows, each through the picture network.
void visit(DataManager::Feed feed, const char *pictureField, PictureAccess &pictures)
{
    DataManager *data = DataManager::instance();
    const DataManager::FeedKind &kind = DataManager::feeds().at(qsizetype(feed));
    QSignalSpy loaded(data, kind.event);
    data->request(feed);
    // The stored copy first, then the server's answer (a 304, or its document).
    settle([&] { return loaded.count() >= 1 && data->fromServer(kind.name); });
    int pending = 0;
    for (const QVariant &v : data->results(feed)) {
        const QDomElement e = v.value<ContentElement>().element();
        for (const QString &address : ContentReader::texts(e, QString::fromLatin1(pictureField))) {
            QNetworkReply *reply = pictures.get(QNetworkRequest(ImageRule::source(address, ImageRule::Kind::News, true)));
            ++pending;
            QObject::connect(reply, &QNetworkReply::finished, reply, [reply, &pending] {
                reply->readAll();
                reply->deleteLater();
                --pending;
            });
        }
    }
    settle([&] { return pending == 0; });
}

qint64 launch(ContentServer &server, const QString &storage, const QString &cache)
{
    setUp(server.origin(), storage);
    PictureAccess::setCacheFolder(cache);
    PictureAccess pictures;
    const qint64 before = server.bytesSent();
    visit(DataManager::Feed::News, "image", pictures);  // home: the news carousel
    visit(DataManager::Feed::Shops, "logo", pictures);  // stores: the categories, then a store's logo
    visit(DataManager::Feed::News, "image", pictures);  // news
    visit(DataManager::Feed::Photos, "thumb", pictures); // gallery
    return server.bytesSent() - before;
}

// Milliseconds from a request of the store directory to its rows.
double timeToRows(ContentServer &server, const QString &storage)
{
    setUp(server.origin(), storage);
    DataManager *data = DataManager::instance();
    QSignalSpy loaded(data, &DataManager::shopsLoaded);
    QElapsedTimer timer;
    timer.start();
    data->getShops();
    settle([&] { return loaded.count() >= 1; });
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // Let the server's late answer in before the next round.
    settle([&] { return data->fromServer(QStringLiteral("shops")); }, 10000);
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    ContentServer server(SERVER);
    if (server.start() == 0)
        return 1;
    QNetworkAccessManager network;
    Network::setManager(&network);

    for (int r = 0; r < repeats; ++r) {
        QTemporaryDir storage;
        QTemporaryDir cache;
        const qint64 cold = launch(server, storage.path(), cache.path());
        const qint64 warm = launch(server, storage.path(), cache.path());
        std::printf("launch bytes: cold %lld, warm %lld (%.2f %% of cold)\n", cold, warm, 100.0 * double(warm) / double(cold));
    }

    const QString stores = QStringLiteral("/app_mobile/xml/ita/stores.xml");
    for (int r = 0; r < repeats; ++r) {
        QTemporaryDir storage;
        server.clearFaults();
        timeToRows(server, storage.path()); // leaves the stored copy
        server.setFault(stores, QStringLiteral("delay:3000"));
        const double stored = timeToRows(server, storage.path());
        QTemporaryDir empty;
        const double none = timeToRows(server, empty.path());
        std::printf("rows with a server answering after 3 s: stored copy %.1f ms, no stored copy %.1f ms\n", stored,
                    none);
    }
    Network::setManager(nullptr);
    return 0;
}
