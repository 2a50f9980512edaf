#pragma once
// The numbered backups of a character file (BackupNames.h), each with what it holds and how
// far it lies from the character file as it is now: kestrune-cli backups lists them, the
// restore dialog shows one. Backup numbers are reused (the lowest free one is taken), so the
// list is ordered by modification time, newest first.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/ChangeList.h"
#include "saving/BackupNames.h"
#include "saving/CharacterSummary.h"
#include "saving/FileServices.h"

namespace kestrune {

struct BackupEntry {
    std::string path;
    std::string fileName;
    std::uint64_t number = 0;  // the digits after ".bak" (at most 2^64 - 1)
    FileFacts facts;           // size and time; zero when they cannot be read
    std::optional<CharacterSummary> holds;  // nothing when the backup does not load
    std::string problem;               // then why
    // From the character file as it is now to the backup: what restoring it would change,
    // counted (ListBackups and DescribeBackup) and listed (DescribeBackup only). Nothing when
    // either of them does not load.
    std::optional<std::size_t> changeCount;
    std::optional<std::vector<Change>> changes;
    std::string characterFile;     // the character file it is compared with
    std::string characterProblem;  // why that does not load ("" when it does)
};

struct BackupListing {
    std::string characterFile;
    std::string characterProblem;  // why the character file does not load ("" when it does)
    FileResult search;             // the search of the folder
    std::vector<BackupEntry> backups;  // newest first
};

// Every backup of the character file at `characterPath` in its folder, its changes counted.
BackupListing ListBackups(FileServices& files, const std::string& characterPath);

// One backup (any file chosen as one) against the character file that restoring it replaces,
// its changes listed.
BackupEntry DescribeBackup(FileServices& files, const std::string& backupPath);

}  // namespace kestrune
