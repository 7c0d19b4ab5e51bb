#pragma once

#include <QImage>
#include <QString>

// A QR code of a text (libqrencode, error correction level M): how a kiosk hands a visitor a link
// to open on their own phone.
namespace QrCode {

// The code's modules, one pixel each, black on white, with the four-module quiet zone around it;
// a null image when the text cannot be encoded (empty, or too long for a QR code).
[[nodiscard]] QImage modules(const QString &text);

} // namespace QrCode
