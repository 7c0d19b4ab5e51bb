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
// returns the copy's full native path; an empty text when it could not be copied.
[[nodiscard]] QString keep(const QString &source);

} // namespace ReceiptPhotos
