#pragma once
// Backup files: the character file's path followed by ".bak" and a number of at least four
// digits (.bak0000, .bak0001, ..., .bak9999, .bak10000).
#include <cstdint>
#include <optional>
#include <string>

#include "saving/TakenNames.h"

namespace kestrune {

std::string BackupFileName(const std::string& characterPath, std::uint32_t number);

// The backup name with the lowest number that is free in `names`, the listing of the
// character file's folder (a name counts as taken as soon as something of that name exists,
// in any letter case, whatever its permissions). Nothing when no number is free or the name
// would be longer than a file name may be.
std::optional<std::string> NextBackupFileName(const FolderNames& names, const std::string& characterPath);

}  // namespace kestrune
