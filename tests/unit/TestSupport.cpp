#include "TestSupport.h"

#include "session/SessionManager.h"

#include <QRegularExpression>
#include <QTest>

TestSupport::Sandbox::Sandbox(const QString &origin)
{
    values = Settings::defaults();
    values.origin = origin;
    values.storageDir = storage.path();
    values.packagedDir = QStringLiteral(VENDOLO_ASSETS_DIR);
    Settings::set(values);
    SessionManager::resetInstance();
}

TestSupport::Sandbox::~Sandbox()
{
    SessionManager::resetInstance();
}

void TestSupport::failOnAnyWarning()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}
