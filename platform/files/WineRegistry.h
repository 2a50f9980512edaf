#pragma once
// The registry in place of the Windows one: the machine hive `system.reg` of a Wine prefix
// ($WINEPREFIX, else ~/.wine), where the game's installer leaves its "Save Path".
#include <optional>
#include <string>
#include <string_view>

#include "saving/SavePathLookup.h"

namespace kestrune {

// The key and value names (kGameRegistryKey, kSavePathValue, ...) are in SavePathLookup.h.

// $HOME, else the user's home folder from the password database.
std::string HomeFolder();
// $WINEPREFIX as set ("" when not).
std::string WinePrefixVariable();
// The prefix: $WINEPREFIX when set and not empty, else $HOME/.wine.
std::string WinePrefix();

// Looks up "Save Path" in <prefix>/system.reg.
SavePathLookup LookUpSavePath(const std::string& prefix);
inline SavePathLookup LookUpSavePath() { return LookUpSavePath(WinePrefix()); }

// The pieces, for tests and other keys.
struct RegistryValue {
    bool keyFound = false;
    bool valueFound = false;          // the key has the value, of whatever type
    std::optional<std::string> text;  // the value's text when the key has it as a string
};
// Finds `value` under `key` (names without regard to case) in the text of a .reg hive.
RegistryValue FindRegistryText(std::string_view hive, std::string_view key, std::string_view value);

// A Windows path as a path of this system: "C:\users\bob\" becomes
// "<prefix>/dosdevices/c:/users/bob/" (<prefix>/drive_c for C: when dosdevices/c: is missing);
// any other drive letter goes through dosdevices too; backslashes become '/'.
std::string MapWindowsPath(const std::string& prefix, std::string_view windowsPath);

}  // namespace kestrune
