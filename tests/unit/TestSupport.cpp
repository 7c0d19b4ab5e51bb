#include "TestSupport.h"

#include "session/SessionManager.h"

#include <QRegularExpression>
#include <QTest>

#include <csignal>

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

TestSupport::FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

TestSupport::FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &saved);
}
