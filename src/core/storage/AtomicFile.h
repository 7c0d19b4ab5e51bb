#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one way the app replaces a file it keeps: the bytes go to a temporary file beside it, are
// flushed to disk, renamed over the old file, and the folder is flushed too, so that a kill, a power
// cut or a full disk at any moment leaves the old file or the new one, never a part of either.
namespace AtomicFile {

// Writes the bytes to path, creating missing folders. False, with the reason in *error, when any
// step failed: the old file, if any, is then left exactly as it was and no temporary file remains.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The temporary files of writes of path that have not been renamed ("<name>.XXXXXX" beside it), by
// name: a write at work, or one killed before its rename.
QStringList temporaries(const QString &path);

// Removes the temporary files a write of path left behind when it was killed before its rename.
// Returns how many were removed.
int removeStaleTemporaries(const QString &path);

} // namespace AtomicFile
