#include "TestSupport.h"

#include "session/SessionManager.h"
#include "storage/FileManager.h"

#include <QRegularExpression>
#include <QTest>

TestSupport::Sandbox::Sandbox(const QString &origin)
{
    values = Settings::defaults();
    values.origin = origin;
    values.storageDir = storage.path();
    values.packagedDir = QStringLiteral(VENDOLO_ASSETS_DIR);
    Settings::set(values);
    FileManager::instance()->setFolder(storage.path());
    SessionManager::resetInstance();
}

TestSupport::Sandbox::~Sandbox()
{
    // A sandbox made before this one went away may already have taken its place.
    if (FileManager::instance()->folder() == storage.path())
        FileManager::instance()->setFolder(QString());
    SessionManager::resetInstance();
}

void TestSupport::failOnAnyWarning()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}
