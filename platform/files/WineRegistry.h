#pragma once
// The registry in place of the Windows one: the machine hive `system.reg` of a Wine prefix
// ($WINEPREFIX, else ~/.wine), where the game's installer leaves its "Save Path".
#include <optional>
#include <string>
#include <string_view>

#include "saving/SavePathLookup.h"

namespace kestrune {

// The key and value the save folder is read from. The key's Wow6432Node twin is where a
// 64-bit prefix keeps what a 32-bit installer wrote; it is looked at first.
inline constexpr std::string_view kGameRegistryKey = "Software\\Blizzard Entertainment\\Diablo II";
inline constexpr std::string_view kGameRegistryKey32 = "Software\\Wow6432Node\\Blizzard Entertainment\\Diablo II";
inline constexpr std::string_view kSavePathValue = "Save Path";

// A text value is read into a buffer of 256 bytes with its terminating zero: a longer one
// cannot be read.
inline constexpr std::size_t kRegistryValueLimit = 255;

// The prefix: $WINEPREFIX when set and not empty, else $HOME/.wine.
std::string WinePrefix();

// Looks up "Save Path" in <prefix>/system.reg.
SavePathLookup LookUpSavePath(const std::string& prefix);
inline SavePathLookup LookUpSavePath() { return LookUpSavePath(WinePrefix()); }

// The pieces, for tests and other keys.
struct RegistryValue {
    bool keyFound = false;
    std::optional<std::string> text;  // the value's text when the key has it as a string
};
// Finds `value` under `key` (names without regard to case) in the text of a .reg hive.
RegistryValue FindRegistryText(std::string_view hive, std::string_view key, std::string_view value);

// A Windows path as a path of this system: "C:\users\bob\" becomes
// "<prefix>/dosdevices/c:/users/bob/" (<prefix>/drive_c for C: when dosdevices/c: is missing);
// any other drive letter goes through dosdevices too; backslashes become '/'.
std::string MapWindowsPath(const std::string& prefix, std::string_view windowsPath);

}  // namespace kestrune
