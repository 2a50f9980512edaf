#pragma once
// Backup files: the character file's path followed by ".bak" and a number of at least four
// digits (.bak0000, .bak0001, ..., .bak9999, .bak10000).
#include <cstdint>
#include <optional>
#include <string>

#include "saving/FileServices.h"

namespace kestrune {

std::string BackupFileName(const std::string& characterPath, std::uint32_t number);

// The backup name with the lowest number that nothing in the folder has taken yet: a name
// counts as taken as soon as something of that name exists, whatever its permissions.
// Nothing when every number is taken.
std::optional<std::string> NextBackupFileName(FileServices& files, const std::string& characterPath);

}  // namespace kestrune
