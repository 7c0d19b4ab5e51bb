#include "receipts/ReceiptCamera.h"

#include <QTimer>

namespace {
ReceiptCamera *s_camera = nullptr;
} // namespace

ReceiptCamera *ReceiptCamera::instance()
{
    static DeviceCamera device;
    return s_camera ? s_camera : &device;
}

void ReceiptCamera::setInstance(ReceiptCamera *camera)
{
    s_camera = camera;
}

void ReceiptCamera::deliver(const QString &file)
{
    if (file.isEmpty())
        emit cancelled();
    else
        emit delivered(file);
}

void ReceiptCamera::cancel()
{
    emit cancelled();
}

void DeviceCamera::capture()
{
    // Whether the device has a camera is asked by the capture page itself, the only place that
    // needs the multimedia libraries; without one it hands over to the file picker.
    emit pageRequested(Way::CapturePage);
}

void FakeCamera::capture()
{
    ++m_captures;
    if (m_page >= 0) {
        emit pageRequested(static_cast<Way>(m_page));
        return;
    }
    const QString photo = m_photo;
    QTimer::singleShot(0, this, [this, photo] { deliver(photo); });
}
