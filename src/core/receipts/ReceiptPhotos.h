#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcReceipts)

// The receipts' photographs: copies of the camera's files kept in "tickets/" in the receipts' folder.
namespace ReceiptPhotos {

// The folder of the copies.
[[nodiscard]] QString folder();

// The name a copy of a file of that name gets in a folder that already holds the given names: the
// file's own name made safe (only letters, digits, '.', '-' and '_', no leading dot, no folders),
// and when that is taken, the same with "-2", "-3"… before its extension. A name taken is never
// reused, so no receipt loses its photograph to a later one.
[[nodiscard]] QString freeName(const QString &fileName, const QStringList &taken);

// Copies the camera's file (a path or a file URL) into the folder under a free name, atomically, and
// returns the copy's full native path; an empty text when it could not be copied. A file the
// capture page wrote for the app (captureFile()) is removed once read, copied or not; any other
// file (one the visitor picked) is left where it is.
[[nodiscard]] QString keep(const QString &source);

// A fresh file in the temporary folder for the capture page to write a photograph to.
[[nodiscard]] QString captureFile();

// Removes the copy at path when it lies in the folder and none of the saved receipts names it (a
// receipt names its photograph by the copy's file name, which stays true if the storage folder is
// moved). Nothing is removed while the saved receipts cannot all be read. True when it was removed.
bool discard(const QString &path);

// Removes every copy in the folder that no saved receipt names: what a retake, a screen left
// unsaved or a delete left behind when the app was ended before it could remove it. Returns how
// many were removed; none while the saved receipts cannot all be read.
int sweep();

} // namespace ReceiptPhotos
