/*
 * Builds and parses backup names, and searches for the lowest free one. NextBackupFileName tries
 * numbers upwards from 0, building each name with BackupFileName and asking the folder listing
 * whether it is taken.
 */
#include "saving/BackupNames.h"

#include <cstdio>
#include <limits>

#include "saving/SaveNames.h"

namespace kestrune {

std::string BackupFileName(const std::string& characterPath, std::uint32_t number) {
    char digits[32];
    // The width is a minimum: 7 gives "0007", while 12345 keeps all five digits.
    std::snprintf(digits, sizeof digits, "%0*lu", kBackupLeastDigits, static_cast<unsigned long>(number));
    return characterPath + std::string(kBackupMark) + digits;
}

std::optional<std::uint64_t> BackupNumber(std::string_view characterFileName, std::string_view fileName) {
    if (!fileName.starts_with(characterFileName)) return std::nullopt;
    std::string_view rest = fileName.substr(characterFileName.size());
    if (!rest.starts_with(kBackupMark)) return std::nullopt;
    rest.remove_prefix(kBackupMark.size());
    if (rest.size() < std::size_t(kBackupLeastDigits)) return std::nullopt;
    std::uint64_t number = 0;
    for (const char ch : rest) {
        if (ch < '0' || ch > '9') return std::nullopt;
        const std::uint64_t digit = std::uint64_t(ch - '0');
        const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
        // The test comes before the multiplication, which could wrap. At 1844674407370955161 a
        // further 5 still fits exactly, but a 6 gives the maximum, and further digits leave it
        // there.
        number = number > (max - digit) / 10 ? max : number * 10 + digit;
    }
    return number;
}

std::optional<std::string> NextBackupFileName(const FolderNames& names, const std::string& characterPath) {
    // The loop ends within one more number than the folder has entries.
    for (std::uint32_t number = 0;; ++number) {
        std::string name = BackupFileName(characterPath, number);
        const std::string fileName = FileNameOfPath(name);
        if (fileName.size() > kLongestFileName) return std::nullopt;  // longer numbers do not fit either
        if (!names.Taken(fileName)) return name;
        // Without this stop the unsigned counter would wrap to 0 and the loop could run forever.
        if (number == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
}

}  // namespace kestrune
