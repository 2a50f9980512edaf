#pragma once
// Restoring a backup ("&Restore backup"), once the user has chosen the backup file: the
// backup Bob.d2s.bak0003 replaces Bob.d2s in its own folder, after a question. The backup is
// first checked as loading checks a file, and refused with loading's reason; the file it
// replaces is first copied to the next free backup; the character file is replaced in one
// step, so a failure leaves it as it was. No working state is touched here: the window
// reloads the restored file itself when it is the one it holds.
#include <string>

#include "saving/SaveDialogs.h"
#include "saving/FileServices.h"

namespace kestrune {

enum class RestoreOutcome {
    Declined,  // the question was answered No
    Restored,
    Stopped,   // a refusal or failure was reported; the character file is as it was
};

struct RestoreResult {
    RestoreOutcome outcome = RestoreOutcome::Stopped;
    std::string characterFile;   // the file the backup replaces (or would have replaced)
    std::string replacedBackup;  // Restored: the backup of the file it replaced ("" when none existed)

    bool operator==(RestoreOutcome other) const { return outcome == other; }
};

// The character name a backup belongs to: its file name cut at the first ".".
std::string BackupCharacterName(const std::string& backupPath);
// The character file a backup replaces: <folder of the backup>/<character name>.d2s.
std::string BackupCharacterFile(const std::string& backupPath);

// What to do with a backup that holds another character than the one its file name says
// (Amazonia.d2s.bak0005 holding Merlina).
enum class OtherCharacter {
    Ask,     // the window: a question naming both, before the restore's own question
    Refuse,  // kestrune-cli restore, which asks nothing: refused, naming both
    Allow,   // kestrune-cli restore --force
};

// `backupPath` is the chosen file's full path. A backup that is the character file itself is
// refused.
RestoreResult RestoreBackup(const std::string& backupPath, FileServices& files, SaveDialogs& dialogs,
                            OtherCharacter otherCharacter = OtherCharacter::Ask);

}  // namespace kestrune
