#pragma once
// Backup files: the character file's path followed by ".bak" and a number of at least four
// digits (.bak0000, .bak0001, ..., .bak9999, .bak10000).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "saving/TakenNames.h"

namespace kestrune {

inline constexpr std::string_view kBackupMark = ".bak";
inline constexpr int kBackupLeastDigits = 4;

std::string BackupFileName(const std::string& characterPath, std::uint32_t number);

// The number of `fileName` when it is a backup name of `characterFileName`: that name, ".bak"
// and at least four digits.
std::optional<std::uint64_t> BackupNumber(std::string_view characterFileName, std::string_view fileName);

// The backup name with the lowest number that is free in `names`, the listing of the
// character file's folder (a name counts as taken as soon as something of that name exists,
// in any letter case, whatever its permissions). Nothing when no number is free or the name
// would be longer than a file name may be.
std::optional<std::string> NextBackupFileName(const FolderNames& names, const std::string& characterPath);

}  // namespace kestrune
