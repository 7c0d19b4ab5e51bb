#include "TestSupport.h"

#include "session/SessionManager.h"
#include "storage/FileManager.h"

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
