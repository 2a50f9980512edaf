#pragma once
// Texts of the main window that belong to the editor itself rather than to the core's rules.
namespace kestrune::editor_texts {

// The open-file dialogs.
inline constexpr char kSaveGameFilter[] = "Diablo 2 save games (*.d2s)|*.d2s||";
inline constexpr char kSaveGameExtension[] = "d2s";
inline constexpr char kBackupFilter[] = "Diablo 2 save game backups (*.d2s.bak*)|*.d2s.bak*||";
inline constexpr char kSaveAsTitle[] = "Save character as";

// Beside the open dialog's file list: what the selected character file holds, or why it would
// be refused.
inline constexpr char kCharacterPreviewName[] = "Selected character";
inline constexpr char kLastSaved[] = "Last saved";
inline constexpr char kCharacterNotLoadable[] = "It cannot be opened: %1";

// The restore dialog: its title and accept button, and beside its file list what the selected
// backup holds and what restoring it would change in the character file.
inline constexpr char kRestoreTitle[] = "Restore backup";
inline constexpr char kRestoreAccept[] = "Restore";
inline constexpr char kBackupPreviewName[] = "Selected backup";
inline constexpr char kBackupNotLoadable[] = "It cannot be restored: %1";
inline constexpr char kBackupOfOtherCharacter[] = "Warning: this backup holds the character %1, not %2.";
inline constexpr char kRestoreChanges[] = "Restoring it changes %1:";
inline constexpr char kRestoreChangesNothing[] = "It holds the same values as %1.";
inline constexpr char kRestoreChangesUnknown[] = "%1 does not load (%2): the changes cannot be listed.";

}  // namespace kestrune::editor_texts
