// The persistent stores: what is written is there for the next reader, a write is atomic, and an
// unreadable file is never destroyed.
#include "TestSupport.h"
#include "storage/KeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTest>

class TestKeyValueStore : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestSupport::Sandbox> m_sandbox;

private slots:
    void init() { m_sandbox = std::make_unique<TestSupport::Sandbox>(); }

    void writtenValuesAreReadByTheNextInstance()
    {
        {
            KeyValueStore store(QStringLiteral("settings"));
            QVERIFY(!store.contains(QStringLiteral("language")));
            QVERIFY(store.setValue(QStringLiteral("language"), QStringLiteral("eng")));
            QVERIFY(store.setValue(QStringLiteral("parkingData"), QJsonObject{{QStringLiteral("color"), 8519851}}));
        }
        KeyValueStore again(QStringLiteral("settings"));
        QCOMPARE(again.value(QStringLiteral("language")).toString(), QStringLiteral("eng"));
        QCOMPARE(again.value(QStringLiteral("parkingData")).toObject().value(QStringLiteral("color")).toInt(), 8519851);
        // Stores are separate files.
        QVERIFY(!KeyValueStore(QStringLiteral("parking")).contains(QStringLiteral("language")));
        // A null value is kept as null, not as a missing key.
        QVERIFY(again.setValue(QStringLiteral("language"), QJsonValue::Null));
        QVERIFY(KeyValueStore(QStringLiteral("settings")).value(QStringLiteral("language")).isNull());
    }

    void unreadableFileIsMovedAsideNotOverwritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncated json") << QByteArray("{\"language\": \"en");
        QTest::newRow("not an object") << QByteArray("[1,2,3]");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12);
    }
    void unreadableFileIsMovedAsideNotOverwritten()
    {
        QFETCH(QByteArray, bytes);
        const QString path = KeyValueStore(QStringLiteral("settings")).filePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read; moved to")));
        KeyValueStore store(QStringLiteral("settings"));
        QVERIFY(!store.contains(QStringLiteral("language")));
        QVERIFY(store.setValue(QStringLiteral("language"), QStringLiteral("ita")));
        const QStringList aside = QDir(QFileInfo(path).absolutePath())
                                      .entryList({QStringLiteral("settings.json.unreadable-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(QFileInfo(path).absolutePath() + QLatin1Char('/') + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QCOMPARE(KeyValueStore(QStringLiteral("settings")).value(QStringLiteral("language")).toString(), QStringLiteral("ita"));
    }

    void aFailedWriteKeepsTheOldFile()
    {
        KeyValueStore store(QStringLiteral("tickets"));
        QVERIFY(store.setValue(QStringLiteral("tickets"), QStringLiteral("first")));
        const QString dir = QFileInfo(store.filePath()).absolutePath();
        // A read-only folder makes the atomic write fail before it touches the file.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(dir).isWritable())
            QSKIP("running with rights that ignore folder permissions");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot (write|commit) store")));
        QVERIFY(!store.setValue(QStringLiteral("tickets"), QStringLiteral("second")));
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(KeyValueStore(QStringLiteral("tickets")).value(QStringLiteral("tickets")).toString(), QStringLiteral("first"));
    }
};

QTEST_GUILESS_MAIN(TestKeyValueStore)
#include "tst_keyvaluestore.moc"
