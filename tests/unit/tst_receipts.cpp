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
#include <QRegularExpression>
#include <QUrl>
#include <QTest>


using ReceiptRules::SaveCheck;
using Outcome = ReceiptDesk::Outcome;
using TestSupport::FileSizeLimit;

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

    // A new receipt's id is greater than every stored one, also for two saves in one millisecond
    // and after the clock went back, so that a delete removes that receipt alone.
    void idsNeverRepeat()
    {
        ReceiptDesk desk;
        qint64 now = 5000;
        Clock::setSource([&now] { return now; });
        const auto save = [&desk](const char *text) {
            return desk.save(QString::fromLatin1(text), QStringLiteral("Descrizione"), true, QStringLiteral("/a.jpg"));
        };
        QCOMPARE(save("a"), Outcome::Saved);
        QCOMPARE(save("b"), Outcome::Saved); // the same millisecond
        now = 1000;                          // the clock set back
        QCOMPARE(save("c"), Outcome::Saved);
        now = 9000;
        QCOMPARE(save("d"), Outcome::Saved);
        QCOMPARE(ids(ReceiptStore::read()), (QList<qint64>{5000, 5001, 5002, 9000}));
        QVERIFY(desk.remove(ReceiptStore::read().at(1).toMap()));
        QCOMPARE(ids(ReceiptStore::read()), (QList<qint64>{5000, 5002, 9000}));
    }

    // Deleting removes every record of that id (lists stored before ids were kept apart may repeat
    // one) and then its photograph, unless another receipt still names it.
    void deleteRemovesTheRecordAndItsPhotograph()
    {
        const QString shared = writeFile(ReceiptPhotos::folder() + QStringLiteral("/a.jpg"), "jpeg");
        const QString own = writeFile(ReceiptPhotos::folder() + QStringLiteral("/b.jpg"), "jpeg");
        const QJsonArray list{QJsonObject::fromVariantMap(ReceiptRules::record(1, QStringLiteral("a"), shared)),
                              QJsonObject::fromVariantMap(ReceiptRules::record(2, QStringLiteral("b"), shared)),
                              QJsonObject::fromVariantMap(ReceiptRules::record(1, QStringLiteral("a again"), own))};
        QVERIFY(KeyValueStore(Settings::folders().data, ReceiptStore::STORE).setValue(ReceiptStore::KEY, list));
        ReceiptDesk desk;
        QVERIFY(desk.remove(ReceiptStore::read().last().toMap()));
        QCOMPARE(ids(ReceiptStore::read()), QList<qint64>{2});
        QVERIFY(!QFileInfo::exists(own));
        QVERIFY(QFileInfo::exists(shared)); // receipt 2 still shows it
        QVERIFY(desk.remove(QVariantMap{{QStringLiteral("id"), 99}}));
        QCOMPARE(ids(ReceiptStore::read()), QList<qint64>{2});
        QVERIFY(desk.remove(ReceiptStore::read().first().toMap()));
        QVERIFY(!QFileInfo::exists(shared));
    }

    // Only copies in the photographs' folder that no receipt names are ever removed: not a named
    // one, not a file elsewhere, and nothing at all while the saved receipts cannot be read.
    void unnamedCopiesAreRemoved()
    {
        const QString named = writeFile(ReceiptPhotos::folder() + QStringLiteral("/named.jpg"), "jpeg");
        const QString retaken = writeFile(ReceiptPhotos::folder() + QStringLiteral("/retaken.jpg"), "jpeg");
        const QString left = writeFile(ReceiptPhotos::folder() + QStringLiteral("/left.jpg"), "jpeg");
        QTemporaryDir elsewhere;
        const QString outside = writeFile(elsewhere.filePath(QStringLiteral("outside.jpg")), "jpeg");
        // Named by the copy's file name, as if the storage folder had been moved since.
        QVERIFY(ReceiptStore::append(ReceiptRules::record(1, QStringLiteral("a"), QStringLiteral("/old/place/named.jpg"))));
        ReceiptDesk desk;
        desk.discardPhoto(named);
        desk.discardPhoto(outside);
        desk.discardPhoto(retaken);
        QVERIFY(QFileInfo::exists(named));
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(!QFileInfo::exists(retaken));

        // The start-up sweep takes what a run ended too early left behind.
        QCOMPARE(ReceiptPhotos::sweep(), 1);
        QVERIFY(!QFileInfo::exists(left));
        QVERIFY(QFileInfo::exists(named));

        // A receipts file that cannot be read sweeps nothing, then or at a later start.
        const QString stray = writeFile(ReceiptPhotos::folder() + QStringLiteral("/stray.jpg"), "jpeg");
        writeFile(KeyValueStore(Settings::folders().data, ReceiptStore::STORE).filePath(), "{ not json");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read; moved to")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no photograph is swept")));
        QCOMPARE(ReceiptPhotos::sweep(), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no photograph is swept")));
        QCOMPARE(ReceiptPhotos::sweep(), 0);
        desk.discardPhoto(stray);
        QVERIFY(QFileInfo::exists(stray));
        QVERIFY(QFileInfo::exists(named));
    }

    // The capture page's file is the app's own and goes once copied; a file the visitor picked
    // stays where it is.
    void captureFileGoesOnceKept()
    {
        const QString capture = writeFile(ReceiptPhotos::captureFile(), "jpeg");
        QVERIFY(!capture.isEmpty());
        ReceiptDesk desk;
        const QString kept = desk.keepPhoto(QUrl::fromLocalFile(capture).toString());
        QVERIFY(!kept.isEmpty());
        QCOMPARE(readFile(kept), QByteArray("jpeg"));
        QVERIFY(!QFileInfo::exists(capture));
        QTemporaryDir pictures;
        const QString picked = writeFile(pictures.filePath(QStringLiteral("IMG_0001.jpg")), "jpeg");
        QVERIFY(!desk.keepPhoto(picked).isEmpty());
        QVERIFY(QFileInfo::exists(picked));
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
        // Turned, the photograph is as high as the area, or as wide where that would cut it; centred
        // down the area, its right edge on the area's or centred across.
        QTest::newRow("landscape, right") << QSizeF(300, 300) << QSizeF(400, 300) << true << QRectF(75, 0, 225, 300);
        // The saved receipt's narrow area: as high would be wider than the area and cut it.
        QTest::newRow("landscape, narrow area") << QSizeF(140, 300) << QSizeF(400, 300) << true
                                                << QRectF(0, (300 - 400 * 140.0 / 300) / 2, 140, 400 * 140.0 / 300);
        QTest::newRow("portrait, narrow area") << QSizeF(140, 300) << QSizeF(300, 400) << true << QRectF(0, 97.5, 140, 105);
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
