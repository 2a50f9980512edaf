/*
 * Finds the numbered backups of a character file and measures how far each lies from that file.
 * ListBackups and DescribeBackup both load the character file and hand it to Describe, which loads
 * the backup and fills the entry. The listing only counts the changes, while the single
 * description lists them too. A file that does not load leaves its reason in the entry and stops
 * nothing else.
 */
#include "saving/BackupListing.h"

#include <algorithm>
#include <tuple>

#include "saving/CharacterOnDisk.h"
#include "saving/RestoreBackup.h"
#include "saving/SaveNames.h"

namespace kestrune {

namespace {

// Reads the backup at entry.path into `entry` and compares it with `current`, the character
// file at `characterFile` (when both load): the changes counted, and listed with `list`.
void Describe(FileServices& files, const std::string& characterFile, const CharacterOnDisk& current,
              BackupEntry& entry, bool list) {
    entry.characterFile = characterFile;
    entry.characterProblem = current.problem;
    // The reset drops whatever a failed read may have left, so the entry sorts with time zero.
    if (!files.ReadFileFacts(entry.path, entry.facts).ok()) entry.facts = {};
    const CharacterOnDisk backup = LoadForComparing(files, entry.path);
    if (!backup.state) {
        entry.problem = backup.problem;
        return;
    }
    const CharacterState& s = *backup.state;
    entry.holds = SummaryOf(s);
    // The summary is set by now, so the backup still shows what it holds; changeCount stays empty,
    // which is not the same as 0 changes.
    if (!current.state) return;
    if (list) {
        entry.changes = ListChanges(*current.state, s);
        entry.changeCount = entry.changes->size();
    } else {
        entry.changeCount = CountChanges(*current.state, s);
    }
}

}  // namespace

BackupListing ListBackups(FileServices& files, const std::string& characterPath) {
    BackupListing listing;
    listing.characterFile = characterPath;
    // Loaded once before the loop, so that every backup is compared with the same state.
    const CharacterOnDisk current = LoadForComparing(files, characterPath);
    listing.characterProblem = current.problem;

    const std::string folder = FolderOfPath(characterPath);
    const std::string characterName = FileNameOfPath(characterPath);
    std::vector<std::string> names;
    // The wildcard only narrows the search; BackupNumber decides (the name may hold * or ?).
    listing.search = files.FindFiles(folder, characterName + std::string(kBackupMark) + "*", names);
    if (!listing.search.ok()) return listing;
    for (const std::string& name : names) {
        const auto number = BackupNumber(characterName, name);
        // For a character file named a*.x the search also finds ab.x.bak0000, which is dropped
        // here.
        if (!number) continue;
        BackupEntry entry;
        entry.path = JoinPath(folder, name);
        entry.fileName = name;
        entry.number = *number;
        Describe(files, characterPath, current, entry, false);
        listing.backups.push_back(std::move(entry));
    }
    const auto newestFirst = [](const BackupEntry& a, const BackupEntry& b) {
        // With equal times the higher number goes first: 2 before 1.
        return std::tuple(a.facts.modifiedSeconds, a.facts.modifiedNanoseconds, a.number) >
               std::tuple(b.facts.modifiedSeconds, b.facts.modifiedNanoseconds, b.number);
    };
    std::sort(listing.backups.begin(), listing.backups.end(), newestFirst);
    return listing;
}

BackupEntry DescribeBackup(FileServices& files, const std::string& backupPath) {
    BackupEntry entry;
    entry.path = backupPath;
    entry.fileName = FileNameOfPath(backupPath);
    const std::string characterFile = BackupCharacterFile(backupPath);
    // A name that is no backup name gets 0, the same number as .bak0000.
    entry.number = BackupNumber(FileNameOfPath(characterFile), entry.fileName).value_or(0);
    Describe(files, characterFile, LoadForComparing(files, characterFile), entry, true);
    return entry;
}

}  // namespace kestrune
