// kestrune-cli restore BACKUP: the editor's "Restore backup" with the chosen file given.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "saving/RestoreBackup.h"
#include "cli/CliDialogs.h"
#include "cli/CliLoad.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "platform/files/PosixFileServices.h"

namespace kestrune::cli {

namespace {

// Repeats in words the exit statuses and options that RunRestore handles, so a change to either
// must be made in both.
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
    "naming both.\n"
    "\n"
    "  --force      restore a backup of another character all the same\n"
    "  -h, --help   this text\n"
    "\n"
    "Exit status: 0 restored, 1 the backup cannot be read or is refused, or the character\n"
    "file cannot be backed up or written, 2 usage error.\n";

}  // namespace

// Reads the arguments from left to right and stops at the first help request or error, so an
// unknown option before --help is still reported. The restore starts after the whole line has been
// accepted.
int RunRestore(const Args& args) {
    std::optional<std::string> backup;
    bool force = false;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && (arg == "-h" || arg == "--help")) {
            std::cout << kRestoreHelp;
            return 0;
        }
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--force") {
            force = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            PrintError("restore: unknown option \"" + arg + "\" (try kestrune-cli restore --help)");
            return 2;
        } else if (backup) {
            // Reached by a second name, and by anything after "--" once a name is held. A lone "-"
            // is not an option here but counts as a name.
            PrintError("restore: only one backup file can be restored at a time");
            return 2;
        } else {
            backup = arg;
        }
    }
    // An empty argument, as an unset shell variable in quotes gives, is treated like a missing
    // one.
    if (!backup || backup->empty()) {
        PrintError("restore: no backup file given (try kestrune-cli restore --help)");
        return 2;
    }
    const std::string path = AbsoluteOrAsGiven(*backup);

    // RestoreBackup speaks to the user through this object, so nothing is printed here after the
    // call.
    CliDialogs dialogs;
    const OtherCharacter other = force ? OtherCharacter::Allow : OtherCharacter::Refuse;
    // Every outcome other than Restored becomes 1. Status 2 is given above, for usage errors,
    // before the restore is tried.
    return RestoreBackup(path, SystemFileServices(), dialogs, other) == RestoreOutcome::Restored ? 0 : 1;
}

}  // namespace kestrune::cli
