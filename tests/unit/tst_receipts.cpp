// The receipt rules and store: the record and its date from the clock, when a save is accepted,
// the list kept oldest first and on disk, the photographs' copies and where a turned photograph goes.
#include "TestSupport.h"

#include "platform/Clock.h"
#include "receipts/ReceiptDesk.h"
#include "receipts/ReceiptPhotos.h"
#include "receipts/ReceiptRules.h"
#include "receipts/ReceiptStore.h"
#include "storage/KeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using ReceiptRules::SaveCheck;
using Outcome = ReceiptDesk::Outcome;

namespace {

qint64 localMoment(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<qint64> ids(const QVariantList &list)
{
    QList<qint64> out;
    for (const QVariant &r : list)
        out << ReceiptRules::idOf(r.toMap());
    return out;
}

// Files of more than `bytes` cannot be written while it lives (root included).
struct FileSizeLimit
{
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    rlimit saved{};
};

} // namespace

class TestReceipts : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_sandbox = std::make_unique<TestSupport::Sandbox>();
        Clock::setSource({});
    }
    void cleanup()
    {
        Clock::setSource({});
        m_sandbox.reset();
    }

    void dateText_data()
    {
        QTest::addColumn<qint64>("moment");
        QTest::addColumn<QString>("date");
        QTest::newRow("5th of March") << localMoment(2026, 3, 5, 12, 0) << "05/03/2026";
        QTest::newRow("just before midnight, local") << localMoment(2025, 12, 31, 23, 59) << "31/12/2025";
        QTest::newRow("just after midnight, local") << localMoment(2026, 1, 1, 0, 1) << "01/01/2026";
    }
    void dateText()
    {
        QFETCH(qint64, moment);
        QFETCH(QString, date);
        const QVariantMap r = ReceiptRules::record(moment, QStringLiteral("scarpe"), QStringLiteral("/p/a.jpg"));
        QCOMPARE(r.value(QStringLiteral("date")).toString(), date);
        QCOMPARE(ReceiptRules::idOf(r), moment);
        QCOMPARE(r.value(QStringLiteral("desc")).toString(), QStringLiteral("scarpe"));
        QCOMPARE(r.value(QStringLiteral("pic")).toString(), QStringLiteral("/p/a.jpg"));
    }

    void check_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<bool>("photographed");
        QTest::addColumn<QString>("photoPath");
        QTest::addColumn<SaveCheck>("expected");
        const QString pic = QStringLiteral("/s/tickets/a.jpg");
        QTest::newRow("typed, photographed") << "scarpe" << "Descrizione" << true << pic << SaveCheck::Accepted;
        QTest::newRow("empty") << "" << "Descrizione" << true << pic << SaveCheck::Refused;
        QTest::newRow("default left") << "Descrizione" << "Descrizione" << true << pic << SaveCheck::Refused;
        QTest::newRow("the other language's default") << "Descrizione" << "Description" << true << pic << SaveCheck::Accepted;
        QTest::newRow("no photograph") << "scarpe" << "Descrizione" << false << "" << SaveCheck::Refused;
        QTest::newRow("photograph not kept") << "scarpe" << "Descrizione" << true << "" << SaveCheck::PhotoNotKept;
        QTest::newRow("no description before the copy") << "" << "Descrizione" << true << "" << SaveCheck::Refused;
    }
    void check()
    {
        QFETCH(QString, text);
        QFETCH(QString, defaultText);
        QFETCH(bool, photographed);
        QFETCH(QString, photoPath);
        QFETCH(SaveCheck, expected);
        QCOMPARE(ReceiptRules::check(text, defaultText, photographed, photoPath), expected);
    }

    // Saves go to the end of the list, stamped by the clock; a refused save stores nothing.
    void savesAreListedOldestFirst()
    {
        ReceiptDesk desk;
        QCOMPARE(ReceiptStore::read(), QVariantList());
        qint64 now = localMoment(2026, 3, 5, 9, 30);
        Clock::setSource([&now] { return now; });
        QCOMPARE(desk.save(QStringLiteral("Descrizione"), QStringLiteral("Descrizione"), true, QStringLiteral("/a")),
                 Outcome::Refused);
        QCOMPARE(desk.save(QStringLiteral("scarpe"), QStringLiteral("Descrizione"), true, QString()), Outcome::PhotoNotKept);
        QVERIFY(!QFileInfo::exists(KeyValueStore(Settings::folders().data, ReceiptStore::STORE).filePath()));
        const qint64 first = now;
        QCOMPARE(desk.save(QStringLiteral("scarpe"), QStringLiteral("Descrizione"), true, QStringLiteral("/a.jpg")),
                 Outcome::Saved);
        now += 86400000LL * 2;
        QCOMPARE(desk.save(QStringLiteral("libri"), QStringLiteral("Descrizione"), true, QStringLiteral("/b.jpg")),
                 Outcome::Saved);
        const QVariantList list = ReceiptStore::read();
        QCOMPARE(ids(list), (QList<qint64>{first, now}));
        QCOMPARE(list[0].toMap().value(QStringLiteral("date")).toString(), QStringLiteral("05/03/2026"));
        QCOMPARE(list[1].toMap().value(QStringLiteral("date")).toString(), QStringLiteral("07/03/2026"));
        QCOMPARE(list[1].toMap().value(QStringLiteral("desc")).toString(), QStringLiteral("libri"));

        // Another process reads the same list.
        QProcess reader;
        reader.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--print-receipts"), m_sandbox->storage.path()});
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(reader.exitCode(), 0);
        const QJsonArray read = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
        QCOMPARE(read.toVariantList(), list);
    }

    // Deleting removes every record of that id and nothing else; the photograph stays.
    void deleteRemovesTheRecordOnly()
    {
        const QString photo = writeFile(ReceiptPhotos::folder() + QStringLiteral("/a.jpg"), "jpeg");
        QVERIFY(ReceiptStore::append(ReceiptRules::record(1, QStringLiteral("a"), photo)));
        QVERIFY(ReceiptStore::append(ReceiptRules::record(2, QStringLiteral("b"), photo)));
        QVERIFY(ReceiptStore::append(ReceiptRules::record(1, QStringLiteral("a again"), photo)));
        ReceiptDesk desk;
        QVERIFY(desk.remove(ReceiptStore::read().first().toMap()));
        QCOMPARE(ids(ReceiptStore::read()), QList<qint64>{2});
        QVERIFY(QFileInfo::exists(photo));
        QVERIFY(desk.remove(QVariantMap{{QStringLiteral("id"), 99}}));
        QCOMPARE(ids(ReceiptStore::read()), QList<qint64>{2});
    }

    // A change that cannot be written is reported and the stored list stays as it was.
    void aFailedWriteKeepsTheOldList()
    {
        ReceiptDesk desk;
        Clock::setSource([] { return qint64(1000); });
        QCOMPARE(desk.save(QStringLiteral("scarpe"), QStringLiteral("Descrizione"), true, QStringLiteral("/a.jpg")),
                 Outcome::Saved);
        const QByteArray before = readFile(KeyValueStore(Settings::folders().data, ReceiptStore::STORE).filePath());
        {
            const FileSizeLimit limit(before.size() + 64);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot (write|commit) store")));
            QCOMPARE(desk.save(QString(400, QLatin1Char('x')), QStringLiteral("Descrizione"), true, QStringLiteral("/b.jpg")),
                     Outcome::NotWritten);
        }
        QCOMPARE(readFile(KeyValueStore(Settings::folders().data, ReceiptStore::STORE).filePath()), before);
        QCOMPARE(ids(ReceiptStore::read()), QList<qint64>{1000});
        // The same for a delete.
        QVERIFY(ReceiptStore::append(ReceiptRules::record(2000, QString(400, QLatin1Char('y')), QStringLiteral("/c.jpg"))));
        const QByteArray two = readFile(KeyValueStore(Settings::folders().data, ReceiptStore::STORE).filePath());
        {
            const FileSizeLimit limit(0);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot (write|commit) store")));
            QVERIFY(!desk.remove(QVariantMap{{QStringLiteral("id"), 1000}}));
        }
        QCOMPARE(readFile(KeyValueStore(Settings::folders().data, ReceiptStore::STORE).filePath()), two);
    }

    void freeName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << "IMG_0001.jpg" << QStringList() << "IMG_0001.jpg";
        QTest::newRow("taken") << "IMG_0001.jpg" << QStringList{"IMG_0001.jpg"} << "IMG_0001-2.jpg";
        QTest::newRow("taken twice") << "IMG_0001.jpg" << QStringList{"IMG_0001.jpg", "IMG_0001-2.jpg"} << "IMG_0001-3.jpg";
        QTest::newRow("taken in other case") << "img.JPG" << QStringList{"IMG.jpg"} << "img-2.JPG";
        QTest::newRow("folders dropped") << "/sdcard/../../etc/passwd" << QStringList() << "passwd";
        QTest::newRow("hidden") << "..jpg" << QStringList() << "jpg";
        QTest::newRow("odd characters") << "scontrino d’oggi?.jpg" << QStringList() << "scontrino_d_oggi_.jpg";
        QTest::newRow("no extension") << "photo" << QStringList{"photo"} << "photo-2";
        QTest::newRow("nothing left") << "..." << QStringList() << "photo.jpg";
    }
    void freeName()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        QCOMPARE(ReceiptPhotos::freeName(fileName, taken), expected);
    }

    // Two photographs from a camera that reuses its file names keep two copies.
    void copiesNeverReplaceAnEarlierPhotograph()
    {
        QTemporaryDir camera;
        const QString shot = camera.filePath(QStringLiteral("IMG_0001.jpg"));
        writeFile(shot, "first");
        const QString first = ReceiptPhotos::keep(shot);
        writeFile(shot, "second");
        const QString second = ReceiptPhotos::keep(QUrl::fromLocalFile(shot).toString());
        QVERIFY(!first.isEmpty());
        QVERIFY(!second.isEmpty());
        QVERIFY(first != second);
        QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(ReceiptPhotos::folder()).absoluteFilePath());
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("IMG_0001.jpg"));
        QCOMPARE(readFile(first), QByteArray("first"));
        QCOMPARE(readFile(second), QByteArray("second"));
    }

    // A copy that cannot be made gives no path, and a save with it is refused.
    void aFailedCopyIsReported()
    {
        QTemporaryDir camera;
        const QString shot = writeFile(camera.filePath(QStringLiteral("IMG_0001.jpg")), "jpeg");
        // A file where the photographs' folder should be.
        writeFile(ReceiptPhotos::folder(), "not a folder");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot create the photographs' folder")));
        ReceiptDesk desk;
        const QString kept = desk.keepPhoto(shot);
        QCOMPARE(kept, QString());
        QCOMPARE(desk.save(QStringLiteral("scarpe"), QStringLiteral("Descrizione"), true, kept), Outcome::PhotoNotKept);
        QCOMPARE(ReceiptStore::read(), QVariantList());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read the photograph")));
        QCOMPARE(desk.keepPhoto(camera.filePath(QStringLiteral("gone.jpg"))), QString());

        // A disk that fills up during the copy leaves no truncated photograph behind.
        QFile::remove(ReceiptPhotos::folder());
        const QString big = writeFile(camera.filePath(QStringLiteral("big.jpg")), QByteArray(4096, 'j'));
        {
            const FileSizeLimit limit(1000);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot copy the photograph")));
            QCOMPARE(desk.keepPhoto(big), QString());
        }
        QCOMPARE(QDir(ReceiptPhotos::folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void turnedPhoto_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QSizeF>("photo");
        QTest::addColumn<bool>("rightAligned");
        QTest::addColumn<QRectF>("turned");
        // Turned, the photograph is as high as the area; its right edge on the area's, or centred.
        QTest::newRow("landscape, right") << QSizeF(140, 300) << QSizeF(400, 300) << true << QRectF(140 - 225, 0, 225, 300);
        QTest::newRow("portrait, right") << QSizeF(140, 300) << QSizeF(300, 400) << true << QRectF(140 - 400, 0, 400, 300);
        QTest::newRow("landscape, centred") << QSizeF(320, 420) << QSizeF(800, 600) << false << QRectF(2.5, 0, 315, 420);
        QTest::newRow("not loaded") << QSizeF(140, 300) << QSizeF(0, 0) << true << QRectF();
    }
    void turnedPhoto()
    {
        QFETCH(QSizeF, area);
        QFETCH(QSizeF, photo);
        QFETCH(bool, rightAligned);
        QFETCH(QRectF, turned);
        const QRectF r = ReceiptRules::turnedPhoto(area, photo, rightAligned);
        // The drawn rectangle turned 90° about its centre.
        const QRectF onScreen(r.center().x() - r.height() / 2, r.center().y() - r.width() / 2, r.height(), r.width());
        QCOMPARE(onScreen, turned);
    }

private:
    std::unique_ptr<TestSupport::Sandbox> m_sandbox;
};

// "--print-receipts <storage dir>": prints the stored receipts as JSON (the other process of a test).
int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--print-receipts") == 0) {
        QCoreApplication app(argc, argv);
        Settings::Values v = Settings::defaults();
        v.storageDir = QString::fromLocal8Bit(argv[2]);
        Settings::set(v);
        std::fputs(QJsonDocument(QJsonArray::fromVariantList(ReceiptStore::read())).toJson().constData(), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestReceipts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_receipts.moc"
