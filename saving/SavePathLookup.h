#pragma once
// What the registry says about the save folder: the answer the loading and restoring roads
// start from. The Wine registry (platform/files/WineRegistry.h) gives it.
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrune {

// The key and value the save folder is read from. The key's Wow6432Node twin is where a
// 64-bit prefix keeps what a 32-bit installer wrote; it is looked at first.
inline constexpr std::string_view kGameRegistryKey = "Software\\Blizzard Entertainment\\Diablo II";
inline constexpr std::string_view kGameRegistryKey32 = "Software\\Wow6432Node\\Blizzard Entertainment\\Diablo II";
inline constexpr std::string_view kSavePathValue = "Save Path";

// A text value is read into a buffer of 256 bytes with its terminating zero: a longer one
// cannot be read.
inline constexpr std::size_t kRegistryValueLimit = 255;

// The hive of the machine's keys in a prefix.
inline constexpr std::string_view kMachineHiveName = "system.reg";

// Where the lookup stopped, for the questions' details and `kestrune-cli folders`.
enum class RegistryMiss {
    None,        // the value was read
    NoHive,      // system.reg could not be read (hiveReason says why)
    NotAHive,    // system.reg is no Wine registry file and holds neither key
    NoKey,       // neither key is in system.reg
    NoValue,     // the key has no "Save Path"
    NotText,     // "Save Path" is not a string
    TooLong,     // "Save Path" is longer than the 255 characters that fit
};

struct SavePathLookup {
    bool keyReadable = false;    // the prefix's system.reg has one of the two keys
    bool valueReadable = false;  // ... and it holds "Save Path" as text of at most 255 characters
    std::string value;           // the value as stored (Windows form, UTF-8)
    std::string folder;          // the value as a path of this system (empty when unreadable)

    // Where it looked and what was missing.
    std::string prefix;      // the Wine prefix asked
    std::string hive;        // the hive file read: <prefix>/system.reg
    RegistryMiss miss = RegistryMiss::NoHive;
    std::string hiveReason;  // why the hive could not be read ("No such file or directory")
};

}  // namespace kestrune
