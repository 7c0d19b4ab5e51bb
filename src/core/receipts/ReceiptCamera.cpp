#include "receipts/ReceiptCamera.h"

#include <QCameraDevice>
#include <QMediaDevices>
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

bool DeviceCamera::hasCamera()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void DeviceCamera::capture()
{
    emit pageRequested(hasCamera() ? Way::CapturePage : Way::FilePicker);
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
