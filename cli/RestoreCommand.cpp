// kestrune-cli restore BACKUP: the editor's "Restore backup" with the chosen file given.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "saving/RestoreBackup.h"
#include "cli/CliDialogs.h"
#include "cli/CliLoad.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/FileArguments.h"
#include "platform/files/PosixFileServices.h"

namespace kestrune::cli {

namespace {

// The exit statuses listed at the end must match what RunRestore returns.
constexpr std::string_view kRestoreHelp =
    "Usage: kestrune-cli restore [--force] BACKUP\n"
    "Puts the backup file BACKUP (for example Bob.d2s.bak0003, made when Bob.d2s was saved)\n"
    "in place of its character file: Bob.d2s in the backup's folder, the character name being\n"
    "the backup's file name up to its first \".\". The backup is first checked as a file to\n"
    "load is checked (signature, file version 71, every refusal) and refused with the reason.\n"
    "The character file it replaces is first copied to the next free backup number, which\n"
    "the report names, so the restore can be undone. The character file is replaced in one\n"
    "step, so a failure leaves it as it was. The backup itself stays. A backup that holds\n"
    "another character than the one its name says (Bob.d2s.bak0003 holding Alice) is refused,\n"
    "naming both. BACKUP cannot be \"-\": standard input has no file name to say which\n"
    "character file it replaces.\n"
    "\n"
    "  --force      restore a backup of another character all the same\n"
    "  -h, --help   this text\n"
    "\n"
    "Exit status: 0 restored, 1 the backup cannot be read or is refused, or the character\n"
    "file cannot be backed up or written, 2 usage error.\n";

}  // namespace

// Runs in a fixed order: words parsed, help, checks on the number and kind of files, then the
// restore itself. Nothing is handed to RestoreBackup until the usage checks have passed.
int RunRestore(const Args& args) {
    bool force = false;
    const auto parsed = ParseCommandWords(args, "restore", {{"--force", &force}});
    if (!parsed) return 2;
    // Help is answered before the files are counted, so "restore --help" works without a BACKUP.
    if (parsed->help) {
        std::cout << kRestoreHelp;
        return 0;
    }
    // An empty word counts as no file: a script that passes an unset variable in quotes gets this
    // usage error instead of a path made from nothing.
    if (parsed->files.empty() || parsed->files.front().empty()) return UsageError("restore", "no backup file given");
    if (parsed->files.size() > 1) return UsageError("restore", "only one backup file can be restored at a time");
    const std::string& backup = parsed->files.front();
    // The backup's name says which character file it replaces: standard input has none.
    if (backup == kStandardStream)
        return UsageError("restore", "a backup cannot be read from standard input: its file name says which "
                                     "character file it replaces; give its path");
    // The path is worked out only after the test for "-", because that test compares the word as
    // it was typed.
    const std::string path = AbsoluteOrAsGiven(backup);

    CliDialogs dialogs;
    // --force changes only this one argument; the backup goes down the same road either way, so
    // the other checks of RestoreBackup are not skipped here.
    const OtherCharacter other = force ? OtherCharacter::Allow : OtherCharacter::Refuse;
    // Restored is the one outcome that gives 0. Every other one, including an outcome added later,
    // ends with 1.
    return RestoreBackup(path, SystemFileServices(), dialogs, other) == RestoreOutcome::Restored ? 0 : 1;
}

}  // namespace kestrune::cli
