#pragma once
// Texts of the main window that belong to the editor itself rather than to the core's rules.
namespace kestrune::editor_texts {

// The open-file dialogs.
inline constexpr char kSaveGameFilter[] = "Diablo 2 save games (*.d2s)|*.d2s||";
inline constexpr char kSaveGameExtension[] = "d2s";
inline constexpr char kBackupFilter[] = "Diablo 2 save game backups (*.d2s.bak*)|*.d2s.bak*||";

}  // namespace kestrune::editor_texts
