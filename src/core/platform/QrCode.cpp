#include "platform/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace QrCode {

namespace {
constexpr int QUIET_ZONE = 4;
}

QImage modules(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return {};
    const std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), QRcode_free);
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
