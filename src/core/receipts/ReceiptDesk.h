#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

// What the receipt screens ask of the core: keeping a photograph, saving and deleting a receipt,
// and where a turned photograph goes. The screens hold only what is on view.
class ReceiptDesk : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Saved,
        // No description or no photograph: the refusal message.
        Refused,
        // The photograph's copy could not be written.
        PhotoNotKept,
        // The receipts could not be written; the stored list is as it was.
        NotWritten,
    };
    Q_ENUM(Outcome)

    using QObject::QObject;

    // Copies the camera's file into the receipts' folder; the copy's full path, or "" on failure.
    // The capture page's own file is removed once copied.
    Q_INVOKABLE QString keepPhoto(const QString &file) const;
    // Removes a kept photograph that no saved receipt names: the one a retake replaces, the one
    // of a screen left without saving.
    Q_INVOKABLE void discardPhoto(const QString &path) const;
    // Saves a new receipt when the rules allow it, stamped by the clock.
    Q_INVOKABLE ReceiptDesk::Outcome save(const QString &text, const QString &defaultText, bool photographed,
                                          const QString &photoPath) const;
    // Deletes every receipt with the record's id, and then its photograph; false when the store
    // could not be written (the photograph then stays too).
    Q_INVOKABLE bool remove(const QVariantMap &record) const;
    // Where the capture page writes a new photograph before it is kept: a fresh file in the
    // temporary folder, named by the app.
    Q_INVOKABLE [[nodiscard]] QString captureFile() const;
    // The file URL the screens load a stored path through; "" when there is no such file (the
    // screens then show the photograph as not available).
    Q_INVOKABLE [[nodiscard]] QString photoUrl(const QString &path) const;
    Q_INVOKABLE [[nodiscard]] QRectF turnedPhoto(const QSizeF &area, const QSizeF &photo, bool rightAligned) const;
};
