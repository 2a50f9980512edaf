// Restoring checks the backup as loading checks a file, backs up the file it replaces under
// the next free number, and puts the backup in place in one rename: the character file is
// never deleted first, and every restore can be undone.
#include "saving/RestoreBackup.h"

#include <memory>
#include <vector>

#include "messages/Captions.h"
#include "saving/BackupNames.h"
#include "saving/CopySaveFile.h"
#include "charfile/ReadCharacter.h"
#include "saving/LoadRoad.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"
#include "saving/TakenNames.h"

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

RestoreResult RestoreBackup(const std::string& backupPath, FileServices& files, SaveDialogs& dialogs,
                            OtherCharacter otherCharacter) {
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
    if (const auto failure = FailureOf(loaded)) {
        Refuse(dialogs, failure->read ? m::ReadFailed(backupPath, *failure->read)
                                      : m::WithLine(m::Format(m::kBackupNotLoadable, {backupName}), failure->text));
        return result;
    }
    const CheckedImage& checked = std::get<CheckedImage>(loaded);
    const std::vector<std::uint8_t>& bytes = checked.bytes();

    // A backup of another character (a copy renamed by hand) would put that character under
    // this one's name: asked first in the window, refused by the tool unless it is forced.
    const std::string heldName = StoredName(checked);
    if (!SameCharacterName(heldName, name) && otherCharacter != OtherCharacter::Allow) {
        const std::string held = PrintableName(heldName);
        if (otherCharacter == OtherCharacter::Refuse) {
            Refuse(dialogs, m::Format(m::kRestoreOtherCharacterRefused, {backupName, held, name, name}));
            return result;
        }
        if (!dialogs.AskBeforeReplacing(m::Format(m::kRestoreOtherCharacterQuestion, {backupName, held, name, name}),
                                        std::string(captions::kWarning))) {
            result.outcome = RestoreOutcome::Declined;
            return result;
        }
    }

    if (!dialogs.AskBeforeReplacing(m::Format(m::kRestoreQuestion, {name, backupName}), std::string(captions::kWarning))) {
        result.outcome = RestoreOutcome::Declined;
        return result;
    }

    files.RemoveLeftoverTempFiles(FolderOfPath(characterFile), name);
    const FolderNames names(files, FolderOfPath(characterFile));
    if (!names.listed().ok()) {
        Refuse(dialogs, m::SearchFailed(names.folder(), names.listed()));
        return result;
    }
    // A file that holds the name in another letter case is the one the game's folder gives for
    // it, so that is the file replaced.
    const auto holder = names.Holder(FileNameOfPath(characterFile));
    const std::string target = holder.value_or(characterFile);
    result.characterFile = target;
    const FileResult writable = files.CheckWritable(target);
    if (!writable.ok()) {
        Refuse(dialogs, m::WriteFailed(target, writable));
        return result;
    }
    // Held from its backup to its replacement, as a save holds it: a save meanwhile waits,
    // and its file then goes to this restore's backup rather than being lost.
    std::unique_ptr<FileServices::Hold> hold;
    if (const FileResult held = files.HoldForSave(target, hold); !held.ok()) {
        Refuse(dialogs, m::WriteFailed(target, held));
        return result;
    }
    // The file being replaced becomes the next backup, so that the restore can be undone.
    std::string report = m::Format(m::kRestored, {name, backupName});
    if (holder) {
        const auto replaced = NextBackupFileName(names, target);
        if (!replaced) {
            Refuse(dialogs, m::Format(m::kNoBackupName, {target}));
            return result;
        }
        if (!CopySaveFile(files, dialogs, target, *replaced, m::kCharacterFileUnchanged)) return result;
        result.replacedBackup = *replaced;
        report = m::WithLine(report, m::Format(m::kReplacedBackedUp, {*replaced}));
    }

    const FileResult written = files.WriteFileAtomic(target, bytes);
    if (!written.ok()) {
        // The character file is as it was, so its fresh copy is not needed.
        if (!result.replacedBackup.empty()) files.DeleteFile(result.replacedBackup);
        result.replacedBackup.clear();
        Refuse(dialogs, m::WriteFailed(target, written));
        return result;
    }
    hold.reset();  // the report may stay on the screen: another save need not wait for it
    dialogs.Tell(report, std::string(captions::kFileRestore), MessageIcon::None);
    result.outcome = RestoreOutcome::Restored;
    return result;
}

}  // namespace kestrune
