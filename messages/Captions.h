#pragma once
// Every caption of the editor's message boxes, word for word: their one home. The main
// window's rules, the saving roads and the windows all take their captions from here.
// (The value exchange's messages and the link warnings carry the application's name instead.)
#include <string_view>

namespace kestrune::captions {

// Refused values and refused conversions.
inline constexpr std::string_view kError = "*** ERROR ***";
// Questions before a change that cannot be undone, and notices.
inline constexpr std::string_view kWarning = "*** WARNING ***";
// The gold-on-person limit.
inline constexpr std::string_view kGoldPerson = "KESTRUNE";
// A file that cannot be opened, read or written.
inline constexpr std::string_view kFileError = "ERROR";
// The save folder's registry key or value.
inline constexpr std::string_view kRegistryError = "REGISTRY ERROR";
// The character's companion files cannot be found.
inline constexpr std::string_view kFindFileError = "ERROR: Save Game FindFile()";

// Reports that name their action.
inline constexpr std::string_view kSaveGameBackup = "Save Game Backup";
inline constexpr std::string_view kSaveGameCreate = "Save Game Create";
inline constexpr std::string_view kFileRestore = "File Restore";
inline constexpr std::string_view kItemConversion = "Item Conversion";
inline constexpr std::string_view kGemConversion = "Gem Conversion";

}  // namespace kestrune::captions
