// Restoring reads the backup whole and puts it in place of the character file in one
// rename: the character file is never deleted first.
#include "saving/RestoreBackup.h"

#include <vector>

#include "messages/Captions.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"

namespace kestrune {

std::string BackupCharacterName(const std::string& backupPath) {
    return CutAtFirst(FileNameOfPath(backupPath), '.');
}

std::string BackupCharacterFile(const std::string& backupPath) {
    return JoinPath(FolderOfPath(backupPath), BackupCharacterName(backupPath) + ".d2s");
}

RestoreOutcome RestoreBackup(const std::string& backupPath, FileServices& files, SaveDialogs& dialogs) {
    namespace m = messages;
    const std::string name = BackupCharacterName(backupPath);
    const std::string backupName = FileNameOfPath(backupPath);
    if (!dialogs.Ask(m::Format(m::kRestoreQuestion, {name, backupName}), std::string(captions::kWarning)))
        return RestoreOutcome::Declined;

    std::vector<std::uint8_t> bytes;
    const FileResult read = files.ReadWholeFile(backupPath, bytes);
    if (!read.ok()) {
        dialogs.Tell(m::WithLine(m::OpenForReadingFailed(backupPath, read.cause), m::kCharacterFileUnchanged),
                     std::string(captions::kFileError), MessageIcon::Error);
        return RestoreOutcome::Stopped;
    }
    const std::string characterFile = BackupCharacterFile(backupPath);
    const FileResult written = files.WriteFileAtomic(characterFile, bytes);
    if (!written.ok()) {
        dialogs.Tell(m::WithLine(m::WriteFailed(characterFile, written), m::kCharacterFileUnchanged),
                     std::string(captions::kFileError), MessageIcon::Error);
        return RestoreOutcome::Stopped;
    }
    dialogs.Tell(m::Format(m::kRestored, {name, backupName}), std::string(captions::kFileRestore),
                 MessageIcon::None);
    return RestoreOutcome::Restored;
}

}  // namespace kestrune
