#pragma once
// The texts of loading's file open, the save-folder lookup, saving, renaming and restoring
// (their captions are in messages/Captions.h), filled in by messages::Format. Paths and names inside them are UTF-8, as file names are here.
#include <string>
#include <string_view>

#include "messages/MessageFormat.h"
#include "saving/FileServices.h"

namespace kestrune::messages {

// The save folder.
inline constexpr std::string_view kRegistryKeyQuestion = "Couldn't read Diablo II registry key!\nIgnore error?";
inline constexpr std::string_view kRegistryValueQuestion =
    "Couldn't read Diablo II save path registry key!\nIgnore error?";

// Loading (also a backup that cannot be read).
inline constexpr std::string_view kOpenForReadingFailed = "Can't open file %s for reading!\nException error = 0x%0X";
// The system's reason after the code: "(it is a pipe, not a regular file)".
inline constexpr std::string_view kFailureReason = "%s (%s)";

// Saving.
inline constexpr std::string_view kSaveQuestion =
    "About to save changes.  I hope you made a backup copy of your SAVE directory!\n"
    "A backup of the file you chose will be created anyway.\n\n"
    "Are you sure you want to save your changes?";
// The rename road's question: the new name twice, the old name. It makes no backup: the old
// character's files stay as they are.
inline constexpr std::string_view kRenameQuestion =
    "About to save changes under the new name %s.  I hope you made a backup copy of your SAVE directory!\n"
    "The character's files are copied under the new name (%s.d2s, its key file and its map files) and the "
    "copy receives your changes; the files of %s are left as they are.\n\n"
    "Are you sure you want to save your changes?";
inline constexpr std::string_view kAlreadyExists =
    "Character file %s already exists.  Please choose a different character name.";
inline constexpr std::string_view kBackupCreated = "Created backup of save game to %s.";
// A save that nobody can ask about a changed file (kestrune-cli), and every save's last look
// right before it replaces the file.
inline constexpr std::string_view kChangedSinceRead =
    "%s has changed on disk since it was read (the game may have saved it, or another save of it ran at the "
    "same time).";
// The save question's details (one change a line) and the report's last line.
inline constexpr std::string_view kNothingChanged = "Nothing differs from the character file on disk.";
inline constexpr std::string_view kChangesUnknown =
    "The changes cannot be listed: the character file %s does not load (%s).";
inline constexpr std::string_view kNoValueChanged = "No value changed.";
inline constexpr std::string_view kOneValueChanged = "1 value changed.";
inline constexpr std::string_view kValuesChanged = "%s values changed.";

// The loaded file changed on disk since it was read (caption kWarning): asked before a save
// or a restore writes over it, with the answers below.
inline constexpr std::string_view kChangedOnDisk =
    "%s has changed on disk since it was loaded (the game may have saved it).";
inline constexpr std::string_view kChangedOnDiskSaveChoice =
    "Reload it (the changes made here are dropped), or save over it (the file on disk is kept in the "
    "backup the save makes; a save under a new name leaves it as it is)?";
inline constexpr std::string_view kChangedOnDiskRestoreChoice =
    "Reload it (nothing is restored), or restore the backup over it (the file on disk is kept in the "
    "backup the restore makes)?";
inline constexpr std::string_view kReloadAnswer = "&Reload";
inline constexpr std::string_view kSaveOverAnswer = "&Save over it";
inline constexpr std::string_view kRestoreOverAnswer = "Restore &over it";
inline constexpr std::string_view kCancelAnswer = "Cancel";

// The character file as the save finds it: gone since it was read, or a copy under another
// file name than the name inside (the name was not changed, so the rename road is not meant).
inline constexpr std::string_view kNoLongerExists =
    "Character file %s no longer exists (it was deleted or moved since it was read).  To write the character "
    "anew, use \"Save character as\" in the window or kestrune-cli set --out FILE.";
inline constexpr std::string_view kCopyUnderAnotherName =
    "%s holds the character %s under another file name.  A save writes a character's files under the name "
    "inside (%s.d2s), so this copy is not saved in place.  Save it with \"Save character as\" in the window or "
    "kestrune-cli set --out FILE, or change the character's name.";

// Renaming.
inline constexpr std::string_view kNoMapFiles = "Error copying all save files!";
inline constexpr std::string_view kCharacterCreated = "Created save game character %s from %s.";

// Restoring.
inline constexpr std::string_view kRestoreQuestion =
    "About to replace %s character file with backup file %s.\nAre you sure?";
inline constexpr std::string_view kRestored = "Restored character file %s from %s.";
inline constexpr std::string_view kReplacedBackedUp = "The file it replaced was backed up to %s.";
inline constexpr std::string_view kBackupNotLoadable = "Backup file %s cannot be restored:";
inline constexpr std::string_view kRestoreOntoItself =
    "%s is the character file itself, not a backup of it: there is nothing to restore.";
// The backup's own name, the character it holds, the character of the file it would replace.
inline constexpr std::string_view kRestoreOtherCharacterQuestion =
    "Backup file %s holds the character %s, not %s.\nRestore it in place of the character file of %s anyway?";
inline constexpr std::string_view kRestoreOtherCharacterRefused =
    "Backup file %s holds the character %s, not %s.  Give --force to restore it in place of the character "
    "file of %s anyway.";

// Writing the rebuilt file elsewhere (kestrune-cli set --out).
inline constexpr std::string_view kOutExists =
    "--out %s already exists.  Give --force to replace it; a numbered backup of it is made first.";
inline constexpr std::string_view kOutWritten = "Wrote the edited character to %s.";
inline constexpr std::string_view kOutCharacterFileOnly =
    "Only the character file was written: the key and map files were not copied.";
// A file that exists at the chosen path is replaced only after this question (the path, then
// the backup that keeps it).
inline constexpr std::string_view kOutReplaceQuestion =
    "%s already exists.\nReplace it with the edited character?  A copy of it is kept as the backup %s.";
inline constexpr std::string_view kOutIsCharacterFile =
    "--out %s is the character file itself.  Leave out --out to save the character in place after a "
    "numbered backup (or give --force).";

inline constexpr std::string_view kOutIsStream =
    "--out %s is a file that a process has open (standard output or another stream), not a file in a folder.  "
    "Give --out - to write the character to standard output.";

// Failures that the file services report, and a name that cannot be a file name.
inline constexpr std::string_view kCopyFailed = "Can't copy file %s to %s!\nException error = 0x%X (%s)";
inline constexpr std::string_view kWriteFailed = "Can't write file %s!\nException error = 0x%X (%s)";
inline constexpr std::string_view kReadFailed = "Can't read file %s!\nException error = 0x%X (%s)";
inline constexpr std::string_view kSearchFailed = "Can't search folder %s!\nException error = 0x%X (%s)";
inline constexpr std::string_view kRebuiltTooLong =
    "The changed character file would be %s bytes long, more than the %s bytes the editor loads.  "
    "Nothing was saved.";
inline constexpr std::string_view kNoBackupName = "No free backup file name is left for %s.";
inline constexpr std::string_view kNoKeyFile =
    "Key file %s does not exist, so the character's files cannot all be copied under the new name.";

// What a failure has left, added as a last line.
inline constexpr std::string_view kCharacterFileUnchanged = "Nothing was written: the character file was not changed.";
inline constexpr std::string_view kFileUnchanged = "Nothing was written: %s was not changed.";
inline constexpr std::string_view kNothingWritten = "Nothing was written.";
inline constexpr std::string_view kNothingRenamed = "Nothing was saved under the new name.";
inline constexpr std::string_view kNotRemoved = "These files could not be removed: %s";

// A cause code in hexadecimal without leading zeros: "2", "D".
std::string Hex(FileCause cause);

// The texts above for a failed file operation.
std::string OpenForReadingFailed(std::string_view path, const FileResult& result);
std::string CopyFailed(std::string_view source, std::string_view destination, const FileResult& result);
std::string WriteFailed(std::string_view path, const FileResult& result);
std::string ReadFailed(std::string_view path, const FileResult& result);
std::string SearchFailed(std::string_view folder, const FileResult& result);

// `text`, a line break, `line` (just `text` when `line` is empty).
std::string WithLine(std::string text, std::string_view line);

}  // namespace kestrune::messages
