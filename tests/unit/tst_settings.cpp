// Settings: defaults, then the environment, then the command line.
#include "foundation/Settings.h"

#include <QTest>

// Loads the settings from different sources and checks which value wins and how server addresses
// are built from the origin. The overrides() rows set the environment variable first and then call
// load() with their arguments, since load() is what brings the two together. The settings are
// global state, so each test loads them anew.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function and every data row, even a failed one, so a variable set by
    // one row doesn't reach the next.
    void cleanup()
    {
        qunsetenv("VENDOLO_ORIGIN");
        qunsetenv("VENDOLO_STORAGE_DIR");
    }

    void defaultOriginNamesNoHostOfOthers()
    {
        Settings::load({});
        const QUrl origin(Settings::origin());
        QVERIFY(origin.isValid());
        QVERIFY2(origin.host().endsWith(QLatin1String(".example")) || origin.host() == QLatin1String("localhost")
                     || origin.host() == QLatin1String("127.0.0.1"),
                 qPrintable(origin.host()));
    }

    void overrides_data()
    {
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("storage");
        QTest::newRow("environment") << QByteArray("http://127.0.0.1:8080/") << QStringList{}
                                     << "http://127.0.0.1:8080" << "";
        // Also covers both ways to write an option: value as the next argument, and value after
        // "=".
        QTest::newRow("command line wins") << QByteArray("http://env.example")
                                           << QStringList{"--origin", "http://cli.example", "--storage-dir=/tmp/x"}
                                           << "http://cli.example" << "/tmp/x";
    }
    void overrides()
    {
        QFETCH(QByteArray, env);
        QFETCH(QStringList, args);
        QFETCH(QString, origin);
        QFETCH(QString, storage);
        qputenv("VENDOLO_ORIGIN", env);
        Settings::load(args);
        QCOMPARE(Settings::origin(), origin);
        // An empty column means that the row makes no claim about the storage directory.
        if (!storage.isEmpty())
            QCOMPARE(Settings::storageDir(), storage);
        QCOMPARE(Settings::serverUrl(QStringLiteral("/app_mobile/xml/video.xml")).toString(),
                 origin + QStringLiteral("/app_mobile/xml/video.xml"));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
