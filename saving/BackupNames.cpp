#include "saving/BackupNames.h"

#include <cstdio>
#include <limits>

#include "saving/SaveNames.h"

namespace kestrune {

std::string BackupFileName(const std::string& characterPath, std::uint32_t number) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".bak%04lu", static_cast<unsigned long>(number));
    return characterPath + suffix;
}

std::optional<std::string> NextBackupFileName(const FolderNames& names, const std::string& characterPath) {
    // The loop ends within one more number than the folder has entries.
    for (std::uint32_t number = 0;; ++number) {
        std::string name = BackupFileName(characterPath, number);
        const std::string fileName = FileNameOfPath(name);
        if (fileName.size() > kLongestFileName) return std::nullopt;  // longer numbers do not fit either
        if (!names.Taken(fileName)) return name;
        if (number == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
}

}  // namespace kestrune
