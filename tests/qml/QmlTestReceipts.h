#pragma once

#include "foundation/Settings.h"
#include "platform/Clock.h"
#include "receipts/ReceiptCamera.h"
#include "receipts/ReceiptPhotos.h"
#include "receipts/ReceiptStore.h"
#include "storage/KeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

// The receipt screens' seams for the Qt Quick tests: the fake camera (installed before any QML
// runs), the clock, the camera's files and what the store and the photographs' folder hold.
class QmlTestReceipts : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FakeCamera *camera READ camera CONSTANT)
public:
    QmlTestReceipts() { ReceiptCamera::setInstance(&m_camera); }
    ~QmlTestReceipts() override
    {
        ReceiptCamera::setInstance(nullptr);
        Clock::setSource({});
    }

    [[nodiscard]] FakeCamera *camera() { return &m_camera; }

    // The clock reads this moment (milliseconds since the epoch) until set again; 0 restores it.
    Q_INVOKABLE void setClock(double msecs)
    {
        if (msecs == 0)
            Clock::setSource({});
        else
            Clock::setSource([ms = qint64(msecs)] { return ms; });
    }

    // The camera's file: a fixture photograph copied under the name the camera gives it (a camera
    // may give the same name again). Its path.
    Q_INVOKABLE QString shoot(const QString &fixture, const QString &name)
    {
        const QString to = QDir(m_cameraDir.path()).filePath(name);
        QFile::remove(to);
        return QFile::copy(QStringLiteral(VENDOLO_FIXTURES_DIR "/") + fixture, to) ? to : QString();
    }

    Q_INVOKABLE QVariantList stored() const { return ReceiptStore::read(); }
    Q_INVOKABLE QStringList photos() const { return QDir(ReceiptPhotos::folder()).entryList(QDir::Files); }
    [[nodiscard]] Q_INVOKABLE bool exists(const QString &path) const { return QFile::exists(path); }
    Q_INVOKABLE bool remove(const QString &path) { return QFile::remove(path); }

    // Forgets every stored receipt.
    Q_INVOKABLE void clearStored() { KeyValueStore(Settings::folders().data, ReceiptStore::STORE).remove(ReceiptStore::KEY); }

    // A file where the photographs' folder should be, so that no copy can be written (root too);
    // false takes it away and puts the folder back. The copy's warning, expected meanwhile, is not
    // printed (every warning fails the Qt Quick tests).
    Q_INVOKABLE bool blockPhotos(bool blocked)
    {
        const_cast<QLoggingCategory &>(lcReceipts()).setEnabled(QtWarningMsg, !blocked);
        const QString folder = ReceiptPhotos::folder();
        const QString aside = folder + QStringLiteral(".aside");
        if (!blocked)
            return QFile::remove(folder) && (!QFileInfo(aside).isDir() || QDir().rename(aside, folder));
        if (QFileInfo(folder).isDir() && !QDir().rename(folder, aside))
            return false;
        QFile f(folder);
        return f.open(QIODevice::WriteOnly) && f.write("not a folder") > 0;
    }

private:
    FakeCamera m_camera;
    QTemporaryDir m_cameraDir;
};
