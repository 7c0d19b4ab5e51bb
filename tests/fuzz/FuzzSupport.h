#pragma once

#include "foundation/Settings.h"
#include "storage/FileManager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>

#include <cstddef>
#include <cstdint>

// Set-up shared by the fuzz targets: an application object and settings that name the content
// server origin, the source tree's packaged folder (only ever read) and a storage folder that
// does not exist, so that no input writes a file.
namespace FuzzSupport {

inline void start()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    Settings::Values values = Settings::defaults();
    values.origin = QStringLiteral("http://content.vendolo.example");
    values.storageDir = QDir::tempPath() + QStringLiteral("/vendolo-fuzz-storage-none");
    values.packagedDir = QStringLiteral(VENDOLO_SOURCE_ASSETS_DIR);
    Settings::set(values);
    FileManager::instance()->setFolder(values.storageDir);
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace FuzzSupport

// A target is VENDOLO_FUZZ_TARGET { ... } with the input as `bytes`, run after the set-up.
#define VENDOLO_FUZZ_TARGET                                                                                  \
    static void fuzzOne(const QByteArray &bytes);                                                           \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                                    \
    {                                                                                                       \
        FuzzSupport::start();                                                                               \
        return 0;                                                                                           \
    }                                                                                                       \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                                 \
    {                                                                                                       \
        fuzzOne(FuzzSupport::bytes(data, size));                                                            \
        return 0;                                                                                           \
    }                                                                                                       \
    static void fuzzOne(const QByteArray &bytes)
