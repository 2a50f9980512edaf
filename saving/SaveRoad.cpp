// The name-unchanged road: the old file is copied to a new backup first, and only when that
// copy is complete on disk is the rebuilt file put in place of the character file.
#include "saving/SaveRoad.h"

#include "saving/BackupNames.h"
#include "saving/CopySaveFile.h"
#include "saving/RenameRoad.h"
#include "saving/SaveChanges.h"
#include "messages/Captions.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"
#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"

namespace kestrune {

// The size is known only after WriteCharacter has run, so its changes to `state` stay even when
// nullopt is returned. The user has been told by then, and the caller just stops.
std::optional<std::vector<std::uint8_t>> RebuildForSaving(CharacterState& state, SaveDialogs& dialogs) {
    std::vector<std::uint8_t> image = WriteCharacter(state);
    if (image.size() > kMaxFileSize) {
        dialogs.Tell(messages::Format(messages::kRebuiltTooLong,
                                      {std::to_string(image.size()), std::to_string(kMaxFileSize)}),
                     std::string(captions::kFileError), MessageIcon::Error);
        return std::nullopt;
    }
    return image;
}

// The steps run from harmless to final: question, rebuild, write check, backup, replacement. Each
// failure returns before the next step, so the character file is replaced only after its backup
// has been copied.
SaveOutcome SaveCharacter(CharacterState& state, FileServices& files, SaveDialogs& dialogs) {
    namespace m = messages;
    if (!state.loaded()) return SaveOutcome::Stopped;
    // Collected before the rebuild, which alters the state; the question's details and the count
    // in the final report both come from this one result.
    const SaveChanges changes = ChangesOfSave(files, state);
    if (!dialogs.Ask(std::string(m::kSaveQuestion), std::string(captions::kWarning), changes.details))
        return SaveOutcome::Declined;

    // Letter case alone does not rename: "BOB" in Bob.d2s is saved in place, while "Rob" goes to
    // RenameCharacter, whose outcome is returned as it is.
    if (!SameCharacterName(state.m_name, SaveBaseName(state.m_filePath))) return RenameCharacter(state, files, dialogs);

    const std::string& path = state.m_filePath;
    const auto image = RebuildForSaving(state, dialogs);
    if (!image) return SaveOutcome::Stopped;
    // Comes after the rebuild, so an image that is too long ends the save before any file is
    // removed.
    files.RemoveLeftoverTempFiles(FolderOfPath(path), SaveBaseName(path));
    // A file that may not be written (or is no regular file) gets no backup either.
    if (const FileResult writable = files.CheckWritable(path); !writable.ok()) {
        dialogs.Tell(m::WithLine(m::WriteFailed(path, writable), m::kCharacterFileUnchanged),
                     std::string(captions::kFileError), MessageIcon::Error);
        return SaveOutcome::Stopped;
    }
    const auto backup = NextBackupFileName(files, path);
    if (!backup) {
        dialogs.Tell(m::WithLine(m::Format(m::kNoBackupName, {path}), m::kCharacterFileUnchanged),
                     std::string(captions::kFileError), MessageIcon::Error);
        return SaveOutcome::Stopped;
    }
    // Must succeed before the write below, since the backup is what keeps the old contents once
    // `path` is replaced.
    if (!CopySaveFile(files, dialogs, path, *backup, m::kCharacterFileUnchanged)) return SaveOutcome::Stopped;

    // If this fails, the backup just made stays in the folder; nothing here removes it.
    const FileResult written = files.WriteFileAtomic(path, *image);
    if (!written.ok()) {
        dialogs.Tell(m::WithLine(m::WriteFailed(path, written), m::kCharacterFileUnchanged),
                     std::string(captions::kFileError), MessageIcon::Error);
        return SaveOutcome::Stopped;
    }
    dialogs.Tell(m::WithLine(m::Format(m::kBackupCreated, {*backup}), ChangeCountLine(changes)),
                 std::string(captions::kSaveGameBackup), MessageIcon::None);
    return SaveOutcome::Saved;
}

}  // namespace kestrune
