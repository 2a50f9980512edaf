// kestrune-cli backups FILE: the numbered backups of a character, newest first, with what each
// holds and how many values differ from the character file as it is now (the core's listing,
// saving/BackupListing.h; here only the printing).
#include <filesystem>
#include <iostream>
#include <string_view>

#include "cli/CliText.h"
#include "cli/CliLoad.h"
#include "cli/Commands.h"
#include "cli/FileArguments.h"
#include "cli/JsonOutput.h"
#include "platform/files/PosixFileServices.h"
#include "saving/BackupListing.h"
#include "saving/FileTimeText.h"

namespace kestrune::cli {

namespace {

constexpr std::string_view kBackupsHelp =
    "Usage: kestrune-cli backups [--json] FILE\n"
    "Lists the numbered backups of the character file FILE (FILE.bak0000, FILE.bak0001, ...,\n"
    "made before every save) newest first: the time each was made (its modification time),\n"
    "its size in bytes, the name of the character it holds (a copy renamed by hand may hold\n"
    "another), its level and experience and the number of values that differ from FILE as\n"
    "it is now (what restoring it would change). Backup numbers are reused (a save takes\n"
    "the lowest free number), so the order is by time, not number.\n"
    "A backup that does not load is listed with the reason instead of its values; what is\n"
    "named like a backup but is no regular file (a pipe, a device) is not read, and listed\n"
    "with what it is. When FILE itself does not load, its backups are still listed, without\n"
    "the count.\n"
    "\n"
    "  --json      one JSON object: character (the path), characterProblem (only when FILE\n"
    "              does not load) and backups, one object per backup with file, path,\n"
    "              number, time (UTC, ISO 8601), modified (seconds since 1970), size, and\n"
    "              either name, classIndex, level, experience and differences (null when\n"
    "              FILE does not load) or problem\n"
    "  -h, --help  this text\n"
    "\n"
    "Exit status: 0 listed (also when there are none), 1 the folder cannot be searched, or\n"
    "FILE does not load and has no backups, 2 usage error.\n";

// One row of the table, in columns under the heads.
void PrintRow(std::string_view time, std::string_view size, std::string_view name, std::string_view level,
              std::string_view experience, std::string_view differ, std::string_view file) {
    // Column pads but does not cut, so a name of more than 16 characters pushes the rest of its
    // row to the right. The file comes last and unpadded because it may carry a whole sentence on
    // why the backup does not load.
    std::cout << Column(time, 19) << "  " << Column(size, 8, false) << "  " << Column(name, 16) << "  "
              << Column(level, 5, false) << "  " << Column(experience, 10, false) << "  " << Column(differ, 6, false)
              << "  " << file << '\n';
}

std::string Cell(std::uint64_t value) { return std::to_string(value); }

void PrintTable(const BackupListing& listing) {
    if (listing.backups.empty()) {
        std::cout << "No backups of " << listing.characterFile << ".\n";
        return;
    }
    std::cout << "Backups of " << listing.characterFile << ", newest first:\n";
    PrintRow("TIME", "SIZE", "NAME", "LEVEL", "EXPERIENCE", "DIFFER", "BACKUP");
    for (const BackupEntry& b : listing.backups) {
        // A dash stands for a value that is not known: a backup that does not load keeps the
        // dashes for name, level and experience, and has its reason added after the file name.
        std::string name = "-", level = "-", experience = "-", differ = "-", file = b.fileName;
        if (b.holds) {
            name = Latin1ToUtf8(b.holds->name);  // the character it holds, whatever its file's name
            level = Cell(b.holds->level);
            experience = Cell(b.holds->experience);
        } else {
            file += ": does not load: " + b.problem;
        }
        // Tested apart from holds, because a backup can load when FILE itself does not, and then
        // there is nothing to compare it with. The test asks whether there is a count, not whether
        // it is above zero, so a backup equal to FILE shows 0 and not a dash.
        if (b.changeCount) differ = Cell(*b.changeCount);
        PrintRow(LocalTimeText(b.facts.modifiedSeconds), Cell(b.facts.size), name, level, experience, differ, file);
    }
}

// Goes through the same entries in the same order as PrintTable, but gives the time in UTC and as
// plain seconds, so that the output does not depend on the time zone of the machine.
Json ListingJson(const BackupListing& listing) {
    Json object = {{"character", listing.characterFile}};
    if (!listing.characterProblem.empty()) object["characterProblem"] = listing.characterProblem;
    // Made an array from the start: a default Json is null, and a character without backups would
    // then give null where a script expects [].
    Json backups = Json::array();
    for (const BackupEntry& b : listing.backups) {
        Json backup = {{"file", b.fileName}, {"path", b.path}, {"number", b.number},
                       {"time", UtcTimeText(b.facts.modifiedSeconds)}, {"modified", b.facts.modifiedSeconds},
                       {"size", b.facts.size}};
        // A backup that loads has the differences key even without a count, as null, so that a
        // script can tell "not counted" from 0. Json(...) around the count gives both branches of
        // the choice one type.
        if (b.holds) {
            backup.update({{"name", Latin1Json(b.holds->name)}, {"classIndex", b.holds->classIndex},
                           {"level", b.holds->level}, {"experience", b.holds->experience},
                           {"differences", b.changeCount ? Json(*b.changeCount) : Json()}});
        } else {
            backup["problem"] = b.problem;
        }
        backups.push_back(std::move(backup));
    }
    object["backups"] = std::move(backups);
    return object;
}

}  // namespace

int RunBackups(const Args& args) {
    const auto parsed = ParseFileArguments(args, "backups");
    if (!parsed) return 2;
    // Help is answered before the files are counted, so --help works without FILE.
    if (parsed->help) {
        std::cout << kBackupsHelp;
        return 0;
    }
    // The count is tested first, since files[0] may be read only when there is one. "-" is refused
    // because backups are found by the name of a file, and standard input has none.
    if (parsed->files.size() != 1 || parsed->files[0].empty() || parsed->files[0] == kStandardStream)
        return UsageError("backups", "give the one character file whose backups to list");
    const std::string& file = parsed->files[0];
    const std::string path = AbsoluteOrAsGiven(file);

    const BackupListing listing = ListBackups(SystemFileServices(), path);
    if (!listing.search.ok()) {
        PrintError("cannot search the folder of " + path + ": " + listing.search.reason);
        return 1;
    }
    // A character file that does not load ends the command only when there is nothing to list.
    // With backups it is a warning on stderr and the status stays 0, so JSON on stdout is not
    // disturbed.
    if (!listing.characterProblem.empty()) {
        if (listing.backups.empty()) {
            // The line break is there for OneLine, which makes "PATH: too short\nIt has no
            // backups." into "PATH: too short. It has no backups."
            PrintError(OneLine(path + ": " + listing.characterProblem + "\nIt has no backups."));
            return 1;
        }
        PrintWarning(OneLine(path + ": " + listing.characterProblem + "\nThe values that differ are not counted."));
    }
    if (parsed->json) PrintJson(ListingJson(listing));
    else PrintTable(listing);
    return 0;
}

}  // namespace kestrune::cli
