#pragma once

#include "foundation/Settings.h"

#include <QTemporaryDir>

#include <sys/resource.h>

// Shared set-up for the unit tests: fresh storage and packaged directories, fresh singletons and
// every warning turned into a failure.
namespace TestSupport {

// Points the settings, and the content copies, at a new empty storage directory (kept alive by the
// returned object) and the packaged content of the source tree, with the given origin.
struct Sandbox
{
    explicit Sandbox(const QString &origin = QStringLiteral("http://127.0.0.1:9"));
    ~Sandbox();
    QTemporaryDir storage;
    Settings::Values values;
};

// Fails the running test function on any warning; call it in init().
void failOnAnyWarning();

// A full disk, for root too: while it lives no file of more than `bytes` can be written.
struct FileSizeLimit
{
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    rlimit saved{};
};

} // namespace TestSupport
