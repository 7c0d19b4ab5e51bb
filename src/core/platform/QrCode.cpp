#include "platform/QrCode.h"

#include <QLibrary>
#include <QLoggingCategory>

// Only the types: the library itself is loaded on the first code drawn, so that nothing but a
// kiosk showing a link ever maps it.
#include <qrencode.h>

#include <memory>

Q_LOGGING_CATEGORY(lcQrCode, "vendolo.qrcode", QtWarningMsg)

namespace QrCode {

namespace {
constexpr int QUIET_ZONE = 4;

using EncodeString8bit = QRcode *(*)(const char *, int, QRecLevel);
using Free = void (*)(QRcode *);

struct Encoder
{
    EncodeString8bit encode = nullptr;
    Free free = nullptr;
};

const Encoder &encoder()
{
    static const Encoder loaded = [] {
        Encoder e;
        QLibrary library(QStringLiteral("qrencode"), VENDOLO_QRENCODE_VERSION);
        e.encode = reinterpret_cast<EncodeString8bit>(library.resolve("QRcode_encodeString8bit"));
        e.free = reinterpret_cast<Free>(library.resolve("QRcode_free"));
        if (!e.encode || !e.free) {
            qCWarning(lcQrCode) << "no QR codes:" << library.errorString();
            e = {};
        }
        // Kept loaded for the rest of the run (QLibrary does not unload on destruction).
        return e;
    }();
    return loaded;
}
} // namespace

QImage modules(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return {};
    const Encoder &qr = encoder();
    if (!qr.encode)
        return {};
    const std::unique_ptr<QRcode, Free> code(qr.encode(bytes.constData(), 0, QR_ECLEVEL_M), qr.free);
    if (!code)
        return {};
    const int width = code->width;
    QImage image(width + 2 * QUIET_ZONE, width + 2 * QUIET_ZONE, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            if (code->data[y * width + x] & 1)
                image.setPixel(x + QUIET_ZONE, y + QUIET_ZONE, 1);
    return image;
}

} // namespace QrCode
