#pragma once

#include "foundation/StorageFolders.h"

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcMove)

// Moves what earlier versions kept in one folder (stores/settings.json, stores/parking.json,
// stores/tickets.json, tickets/ with the receipts' photographs, local/ with the content copies) into
// the three folders, on the first start that finds it. Nothing is lost on the way:
// - every file is copied whole (written like every kept file) before any is removed, and the old
//   folder goes only once every copy is on disk; a copy that fails undoes the copies made and
//   leaves the old folder as it was, to be moved on a later start;
// - a file whose place in the new folders is already taken stays in the old folder (so does the
//   folder), and the file in its place is kept;
// - the receipts name their photographs by full path: those in the old photographs' folder are
//   made to name the moved copies;
// - the stores' lock files are not data: they go with the old folder;
// - anything else in the old folder goes to the data folder under the same relative path;
// - a file already in its place stays (a storage directory of an earlier version, moved into
//   itself, only has its stores come up out of "stores/").
namespace OldLayoutMove {

enum class Outcome {
    NothingToMove, // no old folder
    Moved,         // every file moved, the old folder removed
    PartlyKept,    // moved, but some files stayed in the old folder (their place was taken)
    Failed,        // nothing moved: the old folder is as it was
};

struct Result
{
    Outcome outcome = Outcome::NothingToMove;
    int moved = 0;
    int kept = 0; // files left in the old folder
    QString error;
};

// Moves the old folder's files into the three folders.
Result run(const QString &oldFolder, const StorageFolders &to);

} // namespace OldLayoutMove
