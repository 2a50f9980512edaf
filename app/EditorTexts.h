#pragma once
// Texts of the main window that belong to the editor itself rather than to the core's rules.
namespace kestrune::editor_texts {

// The sub-editor that is not part of this version.
inline constexpr char kInventoryLater[] = "Inventory editing comes in a later version of Kestrune.";

// The open-file dialogs.
inline constexpr char kSaveGameFilter[] = "Diablo 2 save games (*.d2s)|*.d2s||";
inline constexpr char kSaveGameExtension[] = "d2s";
inline constexpr char kBackupFilter[] = "Diablo 2 save game backups (*.d2s.bak*)|*.d2s.bak*||";

}  // namespace kestrune::editor_texts
