#include "saving/BackupNames.h"

#include <cstdio>
#include <limits>

namespace kestrune {

std::string BackupFileName(const std::string& characterPath, std::uint32_t number) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".bak%04lu", static_cast<unsigned long>(number));
    return characterPath + suffix;
}

std::optional<std::string> NextBackupFileName(FileServices& files, const std::string& characterPath) {
    for (std::uint32_t number = 0;; ++number) {
        std::string name = BackupFileName(characterPath, number);
        if (!files.Exists(name)) return name;
        if (number == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
}

}  // namespace kestrune
