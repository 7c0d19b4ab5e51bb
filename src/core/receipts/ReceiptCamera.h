#pragma once

#include <QObject>
#include <QString>

// The camera behind one seam: the new-receipt screen asks it for a still photograph and hears back
// the photograph's file or a cancellation. How the photograph is taken depends on the device:
// through a capture page on the device's camera, through a file picker where there is no camera,
// or, in tests, from a fake.
class ReceiptCamera : public QObject
{
    Q_OBJECT
public:
    // How the screen must take the photograph when the seam does not deliver by itself: the capture
    // page over the device's camera (the file picker instead when the device has none), or the
    // file picker.
    enum class Way { CapturePage, FilePicker };
    Q_ENUM(Way)

    using QObject::QObject;

    // The seam in use: the device's unless a test or the tour has set another.
    [[nodiscard]] static ReceiptCamera *instance();
    // Sets the seam in use (not owned); nullptr goes back to the device's.
    static void setInstance(ReceiptCamera *camera);

    // Starts taking a photograph: delivered() or cancelled() follows, directly or after the screen
    // has shown the page pageRequested() names and called deliver() or cancel().
    Q_INVOKABLE virtual void capture() = 0;

    // The photograph's file (a path or a file URL), from a capture page or a file picker.
    Q_INVOKABLE void deliver(const QString &file);
    Q_INVOKABLE void cancel();

signals:
    void pageRequested(ReceiptCamera::Way way);
    void delivered(const QString &file);
    void cancelled();
};

// The device's camera: the capture page, which falls back to a file picker when the device has no
// camera, so that receipts can still be kept.
class DeviceCamera : public ReceiptCamera
{
    Q_OBJECT
public:
    using ReceiptCamera::ReceiptCamera;
    void capture() override;
};

// Tests' and the tour's camera: each capture delivers the file it was given, or cancels when it was
// given none, once control returns to the event loop (as a real camera's answer comes later); or,
// when told so, asks for a page as the device's camera does.
class FakeCamera : public ReceiptCamera
{
    Q_OBJECT
public:
    using ReceiptCamera::ReceiptCamera;
    void capture() override;
    // What the next captures deliver; an empty text makes them cancel.
    Q_INVOKABLE void setPhoto(const QString &file) { m_photo = file; }
    // The page the next captures ask for, as the device's camera would; -1 goes back to delivering.
    Q_INVOKABLE void setPage(int way) { m_page = way; }
    [[nodiscard]] Q_INVOKABLE int captures() const { return m_captures; }

private:
    QString m_photo;
    int m_page = -1;
    int m_captures = 0;
};
