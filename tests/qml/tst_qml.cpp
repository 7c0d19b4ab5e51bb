// The one Qt Quick Test runner: each tests/qml/tst_*.qml runs as its own ctest. Every test file gets
// fresh storage, the packaged content of the source tree (or its own, from fixtures/qml/<file name>/),
// and fails on any QML warning.
#include "MapsTypes.h"
#include "PictureNetwork.h"
#include "QmlTestAccessibility.h"
#include "QmlTestContent.h"
#include "QmlTestReceipts.h"
#include "QmlTypes.h"
#include "ScreenCatalog.h"
#include "foundation/Settings.h"
#include "storage/FileManager.h"
#include "platform/LinkOpener.h"
#include "theme/MallTheme.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(VendoloPlugin)

namespace {
int s_warnings = 0;
QtMessageHandler s_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        ++s_warnings;
    if (s_previous)
        s_previous(type, context, message);
}
} // namespace

// The links the app handed on to the system, in order; no test opens a real browser.
class OpenedLinks : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList links READ links NOTIFY linksChanged)
public:
    OpenedLinks()
    {
        LinkOpener::instance()->setHandler([this](const QUrl &url) {
            m_links.append(url.toString());
            emit linksChanged();
        });
    }
    [[nodiscard]] QStringList links() const { return m_links; }
    Q_INVOKABLE void clear()
    {
        m_links.clear();
        emit linksChanged();
    }
    // Kiosk use, where links are shown as codes and none reaches the handler.
    Q_INVOKABLE void setKiosk(bool kiosk) { LinkOpener::instance()->setKiosk(kiosk); }
signals:
    void linksChanged();

private:
    QStringList m_links;
};

class Setup : public QObject
{
    Q_OBJECT
public:
    static constexpr int PICTURE_TIMEOUT_MS = 6000;

public slots:
    void applicationAvailable()
    {
        Settings::Values v = Settings::defaults();
        v.origin = QStringLiteral("http://127.0.0.1:9");
        v.storageDir = m_storage.path();
        v.packagedDir = QStringLiteral(VENDOLO_ASSETS_DIR);
        // A test file may bring its own packaged content: fixtures/qml/<test file name>/.
        const QStringList args = QCoreApplication::arguments();
        const qsizetype input = args.indexOf(QStringLiteral("-input"));
        if (input >= 0 && input + 1 < args.size()) {
            const QString own = QStringLiteral(VENDOLO_FIXTURES_DIR "/qml/") + QFileInfo(args.at(input + 1)).baseName();
            if (QFileInfo(own).isDir())
                v.packagedDir = own;
        }
        Settings::set(v);
        FileManager::instance()->setFolder(m_storage.path());
        MallTheme::instance()->start(QGuiApplication::primaryScreen());
        s_previous = qInstallMessageHandler(handler);
        QmlTestAccessibility::activate();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        MapImages::install(engine);
        // Pictures from a server that stops answering fail well within a test's waits.
        PictureNetwork::install(engine, QString(), PICTURE_TIMEOUT_MS);
        engine->rootContext()->setContextProperty(QStringLiteral("storageDir"), m_storage.path());
        engine->rootContext()->setContextProperty(QStringLiteral("fixturesDir"), QStringLiteral(VENDOLO_FIXTURES_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("testContent"), &m_content);
        engine->rootContext()->setContextProperty(QStringLiteral("testReceipts"), &m_receipts);
        engine->rootContext()->setContextProperty(QStringLiteral("openedLinks"), &m_links);
        engine->rootContext()->setContextProperty(QStringLiteral("testAccessibility"), &m_accessibility);
    }
    void cleanupTestCase()
    {
        if (s_warnings > 0) {
            std::fprintf(stderr, "FAIL: %d warning(s) printed during the QML tests\n", s_warnings);
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

private:
    QTemporaryDir m_storage;
    QmlTestContent m_content;
    QmlTestReceipts m_receipts;
    OpenedLinks m_links;
    QmlTestAccessibility m_accessibility;
};

QUICK_TEST_MAIN_WITH_SETUP(vendolo_qml, Setup)

#include "tst_qml.moc"
