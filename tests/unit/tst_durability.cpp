// Each store the visitor relies on (the language setting, the parking record, the stored news) is
// written over and over by a child process that is killed with SIGKILL at a random moment; after
// every kill the store reads as one whole value that was written, never as nothing or a mix.
#include "TestSupport.h"
#include "content/ContentReader.h"
#include "parking/ParkingRecord.h"

#include <QJsonObject>
#include "storage/FileManager.h"
#include "storage/KeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Store { Settings, Parking, NewsCopy };

const QString NEWS = QStringLiteral("local/xml/ita/news.xml");
constexpr int KILLS = 200;

// The value of a generation: its number and a filler whose length depends on it, so that a value
// cut short or mixed with another generation's does not pass for a whole one.
QString valueOf(qint64 generation)
{
    return QStringLiteral("g%1:%2:end").arg(generation).arg(QString(int(generation * 7919 % 12000), QLatin1Char('x')));
}

// The generation a value is, or -1 when it is not one whole value.
qint64 generationOf(const QString &value)
{
    static const QRegularExpression form(QStringLiteral("^g(\\d+):(x*):end$"));
    const QRegularExpressionMatch m = form.match(value);
    if (!m.hasMatch())
        return -1;
    const qint64 generation = m.captured(1).toLongLong();
    return m.capturedLength(2) == generation * 7919 % 12000 ? generation : -1;
}

bool write(Store store, qint64 generation, KeyValueStore &settings)
{
    switch (store) {
    case Store::Settings:
        return settings.setValue(QStringLiteral("language"), valueOf(generation));
    case Store::Parking: {
        // A bay's fields are short: the filler rides beside the record in the same stored value.
        ParkingRecord record;
        record.color = 0x8200ab;
        record.number = QString::number(generation);
        record.letterSet = true;
        QJsonObject stored = record.toJson().toObject();
        stored.insert(QStringLiteral("filler"), valueOf(generation));
        return KeyValueStore(Settings::folders().data, ParkingRecord::STORE).setValue(ParkingRecord::KEY, stored);
    }
    case Store::NewsCopy:
        return FileManager::instance()->saveXML(
            NEWS, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data><item><title>%1</title></item></data>\n")
                      .arg(valueOf(generation)));
    }
    return false;
}

QString read(Store store)
{
    switch (store) {
    case Store::Settings:
        return KeyValueStore(Settings::folders().config, QStringLiteral("settings")).value(QStringLiteral("language")).toString();
    case Store::Parking: {
        const QJsonValue stored = KeyValueStore(Settings::folders().data, ParkingRecord::STORE).value(ParkingRecord::KEY);
        const QString filler = stored.toObject().value(QStringLiteral("filler")).toString();
        const ParkingRecord record = ParkingRecord::fromJson(stored);
        return record.isComplete() && record.number == QString::number(generationOf(filler)) ? filler : QString();
    }
    case Store::NewsCopy: {
        QFile file(QDir(Settings::storageDir()).filePath(NEWS));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto doc = ContentReader::parse(file.readAll());
        return doc ? ContentReader::text(doc->root().firstChildElement(), QStringLiteral("title")) : QString();
    }
    }
    return {};
}

QString pathOf(Store store)
{
    switch (store) {
    case Store::Settings:
        return KeyValueStore(Settings::folders().config, QStringLiteral("settings")).filePath();
    case Store::Parking:
        return KeyValueStore(Settings::folders().data, ParkingRecord::STORE).filePath();
    case Store::NewsCopy:
        return QDir(Settings::storageDir()).filePath(NEWS);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Store)

class TestDurability : public QObject
{
    Q_OBJECT

private slots:
    void aKilledWriterLeavesTheOldOrTheNewValue_data()
    {
        QTest::addColumn<Store>("store");
        QTest::newRow("settings") << Store::Settings;
        QTest::newRow("parking") << Store::Parking;
        QTest::newRow("news copy") << Store::NewsCopy;
    }
    void aKilledWriterLeavesTheOldOrTheNewValue()
    {
        QFETCH(Store, store);
        TestSupport::Sandbox sandbox;
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        {
            KeyValueStore settings(Settings::folders().config, QStringLiteral("settings"));
            QVERIFY(write(store, 0, settings));
        }
        const QFileInfo target(pathOf(store));
        qint64 last = 0;
        int leftTemporary = 0;
        for (int kill = 0; kill < KILLS; ++kill) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                KeyValueStore settings(Settings::folders().config, QStringLiteral("settings"));
                for (qint64 generation = last + 1;; ++generation)
                    write(store, generation, settings);
            }
            usleep(random.bounded(200u, 15000u));
            ::kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            QVERIFY(WIFSIGNALED(status));
            // A named temporary file left beside the store: the kill came between its creation and
            // its rename.
            if (!target.dir().entryList({target.fileName() + QStringLiteral(".??????")}, QDir::Files).isEmpty())
                ++leftTemporary;
            const QString value = read(store);
            const qint64 generation = generationOf(value);
            QVERIFY2(generation >= last, qPrintable(QStringLiteral("kill %1 (seed %2): read \"%3\" after generation %4")
                                                         .arg(kill)
                                                         .arg(seed)
                                                         .arg(value.left(40))
                                                         .arg(last)));
            last = generation;
            if (store == Store::NewsCopy) // the next write of the copy clears what a kill left
                QVERIFY(FileManager::instance()->saveXML(NEWS, QStringLiteral("<data><item><title>%1</title></item></data>")
                                                                   .arg(valueOf(last))));
        }
        QCOMPARE(target.dir().entryList({target.fileName() + QStringLiteral(".unreadable-*")}, QDir::Files),
                 QStringList());
        qInfo("%d kills (seed %u): %d left a temporary file, generation %lld reached, every read whole",
              KILLS, seed, leftTemporary, last);
    }
};

QTEST_GUILESS_MAIN(TestDurability)
#include "tst_durability.moc"
