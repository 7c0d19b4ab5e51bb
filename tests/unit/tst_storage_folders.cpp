// Where the app keeps its files: the XDG folders, one folder given on the command line, and the move
// of the one folder earlier versions kept everything in.
#include "TestSupport.h"
#include "foundation/Settings.h"
#include "parking/ParkingRecord.h"
#include "receipts/ReceiptStore.h"
#include "session/SessionManager.h"
#include "storage/KeyValueStore.h"
#include "storage/OldLayoutMove.h"
#include "foundation/StorageFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every file under a folder, by relative path, with its bytes.
QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readFile(path));
    }
    return files;
}

// The folder an earlier version left: its three stores, two receipt photographs the receipts name
// by full path, a content copy, a store set aside as unreadable and a file of no known kind.
QMap<QString, QByteArray> writeOldLayout(const QString &old)
{
    const QString photos = old + QStringLiteral("/tickets/");
    const QJsonArray receipts{
        QJsonObject{{"id", 1.0}, {"desc", "Shoes"}, {"date", "01/12/2026"}, {"pic", photos + "shoes.jpg"}},
        QJsonObject{{"id", 2.0}, {"desc", "Elsewhere"}, {"date", "02/12/2026"}, {"pic", "/media/card/x.jpg"}},
        QJsonObject{{"id", 3.0}, {"desc", "Books"}, {"date", "03/12/2026"}, {"pic", photos + "books-2.jpg"}}};
    const QMap<QString, QByteArray> files{
        {"stores/settings.json", R"({"language": "eng"})"},
        {"stores/parking.json", R"({"parkingData": {"color": 255, "number": "12", "letter": "B"}})"},
        {"stores/tickets.json", QJsonDocument(QJsonObject{{"tickets", receipts}}).toJson()},
        {"stores/parking.json.unreadable-20261201T101010000", "{not json"},
        {"tickets/shoes.jpg", QByteArray("\xff\xd8 shoes", 8)},
        {"tickets/books-2.jpg", QByteArray("\xff\xd8 books", 8)},
        {"local/xml/ita/news.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><data/>"},
        {"notes.txt", "a file of no known kind"}};
    for (auto f = files.begin(); f != files.end(); ++f)
        writeFile(old + QLatin1Char('/') + f.key(), f.value());
    return files;
}

} // namespace

class TestStorageFolders : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::failOnAnyWarning(); }
    void cleanup()
    {
        for (const char *v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "VENDOLO_STORAGE_DIR"})
            qunsetenv(v);
    }

    void folders_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("cache");
        QTest::newRow("XDG") << QStringList{} << "/x/config/vendolo" << "/x/data/vendolo" << "/x/cache/vendolo";
        QTest::newRow("one storage folder") << QStringList{"--storage-dir", "/tmp/run/"} << "/tmp/run" << "/tmp/run"
                                            << "/tmp/run";
    }
    void folders()
    {
        QFETCH(QStringList, args);
        qputenv("XDG_CONFIG_HOME", "/x/config");
        qputenv("XDG_DATA_HOME", "/x/data");
        qputenv("XDG_CACHE_HOME", "/x/cache");
        Settings::load(args);
        QFETCH(QString, config);
        QFETCH(QString, data);
        QFETCH(QString, cache);
        QCOMPARE(Settings::folders(), (StorageFolders{config, data, cache}));
        QCOMPARE(StorageFolders::oldLayout(), QStringLiteral("/x/data/Vendolo/Vendolo"));
    }

    // Each store lies in its own folder and nowhere else: the language among the settings, the
    // parking bay and the receipts among the kept data.
    void storesUseTheFoldersTheyAreHanded()
    {
        QTemporaryDir root;
        const StorageFolders f{root.filePath("config"), root.filePath("data"), root.filePath("cache")};
        SessionManager::resetInstance();
        SessionManager::instance()->setStoreFolder(f.config);
        ParkingRecord::setFolder(f.data);
        ReceiptStore::setFolder(f.data);
        SessionManager::instance()->setLanguage(QStringLiteral("eng"));
        ParkingRecord parking;
        parking.color = 0xff;
        parking.number = QStringLiteral("7");
        QVERIFY(parking.save());
        QVERIFY(ReceiptStore::append({{"id", 5.0}, {"desc", "x"}, {"pic", "/p.jpg"}, {"date", "01/01/2027"}}));
        ParkingRecord::setFolder(QString());
        ReceiptStore::setFolder(QString());
        SessionManager::resetInstance();
        QCOMPARE(tree(root.path()).keys(),
                 (QStringList{"config/settings.json", "data/parking.json", "data/tickets.json"}));
    }

    void oldLayoutMovedWithNothingLost()
    {
        QTemporaryDir root;
        const QString old = root.filePath("share/Vendolo/Vendolo");
        const QMap<QString, QByteArray> before = writeOldLayout(old);
        writeFile(old + "/stores/settings.json.lock", "4242\nvendolo\nhost\n");
        const StorageFolders to{root.filePath("config/vendolo"), root.filePath("share/vendolo"),
                                root.filePath("cache/vendolo")};

        const OldLayoutMove::Result result = OldLayoutMove::run(old, to);
        QCOMPARE(result.outcome, OldLayoutMove::Outcome::Moved);
        QCOMPARE(result.moved, before.size());
        QVERIFY(!QFileInfo::exists(old));
        QVERIFY(!QFileInfo::exists(root.filePath("share/Vendolo")));
        QVERIFY(!QFileInfo::exists(to.data + "/settings.json.lock"));

        const QMap<QString, QString> places{
            {"stores/settings.json", to.config + "/settings.json"},
            {"stores/parking.json", to.data + "/parking.json"},
            {"stores/parking.json.unreadable-20261201T101010000", to.data + "/parking.json.unreadable-20261201T101010000"},
            {"tickets/shoes.jpg", to.data + "/tickets/shoes.jpg"},
            {"tickets/books-2.jpg", to.data + "/tickets/books-2.jpg"},
            {"local/xml/ita/news.xml", to.cache + "/local/xml/ita/news.xml"},
            {"notes.txt", to.data + "/notes.txt"}};
        for (auto p = places.begin(); p != places.end(); ++p)
            QVERIFY2(readFile(p.value()) == before.value(p.key()), qPrintable(p.key()));

        // The app reads them back from there: the language, the bay, and every receipt with its
        // photograph (the one kept elsewhere untouched).
        QCOMPARE(KeyValueStore(to.config, SessionManager::STORE).value(SessionManager::KEY_LANGUAGE).toString(),
                 QStringLiteral("eng"));
        QCOMPARE(KeyValueStore(to.data, ParkingRecord::STORE).value(ParkingRecord::KEY)["number"].toString(),
                 QStringLiteral("12"));
        ReceiptStore::setFolder(to.data);
        const QVariantList receipts = ReceiptStore::read();
        ReceiptStore::setFolder(QString());
        QCOMPARE(receipts.size(), 3);
        QCOMPARE(receipts.at(0).toMap().value("pic").toString(), QDir::toNativeSeparators(to.data + "/tickets/shoes.jpg"));
        QCOMPARE(receipts.at(1).toMap().value("pic").toString(), QStringLiteral("/media/card/x.jpg"));
        QCOMPARE(readFile(receipts.at(2).toMap().value("pic").toString()), before.value("tickets/books-2.jpg"));
        QCOMPARE(receipts.at(0).toMap().value("desc").toString(), QStringLiteral("Shoes"));

        QCOMPARE(OldLayoutMove::run(old, to).outcome, OldLayoutMove::Outcome::NothingToMove);
    }

    // A storage directory an earlier version wrote, moved into itself: its stores come up out of
    // "stores/", everything else is in its place already and stays.
    void oldStorageDirectoryMovedIntoItself()
    {
        QTemporaryDir root;
        const QString dir = QDir::cleanPath(root.path());
        const QMap<QString, QByteArray> before = writeOldLayout(dir);

        const OldLayoutMove::Result result = OldLayoutMove::run(dir, StorageFolders::inOne(dir));
        QCOMPARE(result.outcome, OldLayoutMove::Outcome::Moved);
        QCOMPARE(result.moved, 4);
        QVERIFY(QFileInfo::exists(dir));
        QMap<QString, QByteArray> after;
        for (auto f = before.begin(); f != before.end(); ++f)
            after.insert(f.key().startsWith("stores/") ? f.key().mid(7) : f.key(), f.value());
        QCOMPARE(tree(dir), after);
    }

    // A move that cannot be finished (here the data folder's place holds a file, which stops root
    // too) undoes what it copied and leaves the old folder exactly as it was, for a later start.
    void failedMoveKeepsTheOldFolder()
    {
        QTemporaryDir root;
        const QString old = root.filePath("old");
        const QMap<QString, QByteArray> before = writeOldLayout(old);
        const StorageFolders to{root.filePath("config"), root.filePath("data"), root.filePath("cache")};
        writeFile(to.data, "a file where the data folder goes");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not move the old folder"));
        const OldLayoutMove::Result result = OldLayoutMove::run(old, to);
        QCOMPARE(result.outcome, OldLayoutMove::Outcome::Failed);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(tree(old), before);
        QCOMPARE(tree(to.config), (QMap<QString, QByteArray>{}));
        QCOMPARE(tree(to.cache), (QMap<QString, QByteArray>{}));

        QVERIFY(QFile::remove(to.data));
        QCOMPARE(OldLayoutMove::run(old, to).outcome, OldLayoutMove::Outcome::Moved);
        QCOMPARE(readFile(to.data + "/parking.json"), before.value("stores/parking.json"));
    }

    // A file already in its new place (the visitor chose a language in a run whose move failed)
    // is kept, and the old one stays in the old folder with it.
    void takenPlaceKeepsBoth()
    {
        QTemporaryDir root;
        const QString old = root.filePath("old");
        const QMap<QString, QByteArray> before = writeOldLayout(old);
        const StorageFolders to{root.filePath("config"), root.filePath("data"), root.filePath("cache")};
        writeFile(to.config + "/settings.json", R"({"language": "ita"})");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is already there"));
        const OldLayoutMove::Result result = OldLayoutMove::run(old, to);
        QCOMPARE(result.outcome, OldLayoutMove::Outcome::PartlyKept);
        QCOMPARE(result.kept, 1);
        QCOMPARE(readFile(to.config + "/settings.json"), QByteArray(R"({"language": "ita"})"));
        QCOMPARE(tree(old), (QMap<QString, QByteArray>{{"stores/settings.json", before.value("stores/settings.json")}}));
        QCOMPARE(readFile(to.data + "/tickets/shoes.jpg"), before.value("tickets/shoes.jpg"));
    }
};

QTEST_GUILESS_MAIN(TestStorageFolders)
#include "tst_storage_folders.moc"
