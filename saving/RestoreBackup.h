#pragma once
// Restoring a backup ("&Restore backup"), once the user has chosen the backup file: the
// backup Bob.d2s.bak0003 replaces Bob.d2s in its own folder, after a question. The character
// file is replaced in one step, so a failure leaves it as it was. Nothing is loaded, and no
// working state is touched: the loaded character's path stays what it was.
#include <string>

#include "saving/SaveDialogs.h"
#include "saving/FileServices.h"

namespace kestrune {

enum class RestoreOutcome {
    Declined,  // the question was answered No
    Restored,
    Stopped,   // a failure was reported; the character file is as it was
};

// The character name a backup belongs to: its file name cut at the first ".".
std::string BackupCharacterName(const std::string& backupPath);
// The character file a backup replaces: <folder of the backup>/<character name>.d2s.
std::string BackupCharacterFile(const std::string& backupPath);

// `backupPath` is the chosen file's full path.
RestoreOutcome RestoreBackup(const std::string& backupPath, FileServices& files, SaveDialogs& dialogs);

}  // namespace kestrune
