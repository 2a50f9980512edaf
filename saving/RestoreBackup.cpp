// Restoring checks the backup as loading checks a file, backs up the file it replaces under
// the next free number, and puts the backup in place in one rename: the character file is
// never deleted first, and every restore can be undone.
#include "saving/RestoreBackup.h"

#include <vector>

#include "messages/Captions.h"
#include "saving/BackupNames.h"
#include "saving/CopySaveFile.h"
#include "saving/LoadRoad.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"

namespace kestrune {

namespace {

namespace m = messages;

void Refuse(SaveDialogs& dialogs, const std::string& text) {
    dialogs.Tell(m::WithLine(text, m::kCharacterFileUnchanged), std::string(captions::kFileError),
                 MessageIcon::Error);
}

}  // namespace

std::string BackupCharacterName(const std::string& backupPath) {
    return CutAtFirst(FileNameOfPath(backupPath), '.');
}

std::string BackupCharacterFile(const std::string& backupPath) {
    return JoinPath(FolderOfPath(backupPath), BackupCharacterName(backupPath) + ".d2s");
}

RestoreResult RestoreBackup(const std::string& backupPath, FileServices& files, SaveDialogs& dialogs) {
    const std::string name = BackupCharacterName(backupPath);
    const std::string backupName = FileNameOfPath(backupPath);
    const std::string characterFile = BackupCharacterFile(backupPath);
    RestoreResult result;
    result.characterFile = characterFile;

    if (characterFile == backupPath || files.SameFile(backupPath, characterFile)) {
        dialogs.Tell(m::Format(m::kRestoreOntoItself, {backupName}), std::string(captions::kFileError),
                     MessageIcon::Error);
        return result;
    }

    // The backup must load as a character file does: the load road with every check.
    LoadedFile loaded = LoadCharacterFile(files, backupPath);
    if (const auto* read = std::get_if<FileResult>(&loaded)) {
        Refuse(dialogs, m::OpenForReadingFailed(backupPath, read->cause));
        return result;
    }
    if (const auto* refusal = std::get_if<Refusal>(&loaded)) {
        Refuse(dialogs, m::WithLine(m::Format(m::kBackupNotLoadable, {backupName}), refusal->message));
        return result;
    }
    const std::vector<std::uint8_t>& bytes = std::get<CheckedImage>(loaded).bytes();

    if (!dialogs.Ask(m::Format(m::kRestoreQuestion, {name, backupName}), std::string(captions::kWarning))) {
        result.outcome = RestoreOutcome::Declined;
        return result;
    }

    files.RemoveLeftoverTempFiles(FolderOfPath(characterFile), name);
    const FileResult writable = files.CheckWritable(characterFile);
    if (!writable.ok()) {
        Refuse(dialogs, m::WriteFailed(characterFile, writable));
        return result;
    }
    // The file being replaced becomes the next backup, so that the restore can be undone.
    std::string report = m::Format(m::kRestored, {name, backupName});
    if (files.Exists(characterFile)) {
        const auto replaced = NextBackupFileName(files, characterFile);
        if (!replaced) {
            Refuse(dialogs, m::Format(m::kNoBackupName, {characterFile}));
            return result;
        }
        if (!CopySaveFile(files, dialogs, characterFile, *replaced, m::kCharacterFileUnchanged)) return result;
        result.replacedBackup = *replaced;
        report = m::WithLine(report, m::Format(m::kReplacedBackedUp, {*replaced}));
    }

    const FileResult written = files.WriteFileAtomic(characterFile, bytes);
    if (!written.ok()) {
        // The character file is as it was, so its fresh copy is not needed.
        if (!result.replacedBackup.empty()) files.DeleteFile(result.replacedBackup);
        result.replacedBackup.clear();
        Refuse(dialogs, m::WriteFailed(characterFile, written));
        return result;
    }
    dialogs.Tell(report, std::string(captions::kFileRestore), MessageIcon::None);
    result.outcome = RestoreOutcome::Restored;
    return result;
}

}  // namespace kestrune
