// kestrune-cli: the editor's core from the command line.
#include <iostream>
#include <string>
#include <string_view>

#include "cli/CliText.h"
#include "charfile/CharacterLayout.h"
#include "cli/Commands.h"
#include "resources/Version.h"

namespace {

// Hands the first word of the command line to the matching command function and returns that
// function's result as the exit status. Help and version are answered here without running a
// command. The words after the command are passed on unparsed, so each command checks its own
// options and files. A missing or unknown command ends in UsageError.
const std::string kHelp =
    "Usage: kestrune-cli COMMAND [ARGUMENTS]\n"
    "Shows and edits Diablo II character files (.d2s, file version " +
    std::to_string(kestrune::layout::kSupportedVersion) + ") with the rules of the\n"
    "Kestrune editor.\n"
    "\n"
    "Commands:\n"
    "  show [--json | --textconv] FILE\n"
    "                             print the character\n"
    "  set FILE [EDIT...] [--out OUT [--force]] [--dry-run]\n"
    "                             change values and save (a numbered backup first)\n"
    "  restore [--force] BACKUP   put a backup back in place of its character file\n"
    "  diff [--json] A B          the values that differ between two character files\n"
    "  backups [--json] FILE      list the backups of a character, newest first\n"
    "  folders [--json]           the Wine prefixes found, their save folders and characters\n"
    "\n"
    "  kestrune-cli COMMAND --help  the options of a command\n"
    "  kestrune-cli --version       the version\n"
    "\n" +
    std::string(kestrune::cli::kFilesReadRule) +
    "\n"
    "Exit status: 0 success, 1 a file cannot be read or is refused, 2 usage error or refused\n"
    "edit. Every failure prints one line on stderr, \"kestrune-cli: ...\", as its last line,\n"
    "and writes nothing; warnings (\"kestrune-cli: warning: ...\", such as gold lowered to the\n"
    "level's limits) are lines of their own before it. diff exits 0 when the files hold the\n"
    "same values, 1 when they differ and 2 on any error.\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrune::cli;
    // Skips the program name; with argc 0 both ends are argv and the list is empty. "kestrune-cli
    // show a.d2s" gives {"show", "a.d2s"}.
    const Args all(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Must come before front() and begin() + 1 below, which need at least one element.
    if (all.empty()) return UsageError("", "no command given");
    const std::string& command = all.front();
    const Args args(all.begin() + 1, all.end());
    // Matches only as the first word: "show --help" goes to RunShow with "--help" among its
    // arguments.
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kHelp;
        return 0;
    }
    if (command == "--version") {
        std::cout << "kestrune-cli " << kestrune::kVersion << '\n';
        return 0;
    }
    // Names are compared exactly, including case, so "Show" falls through to the usage error at
    // the end.
    if (command == "show") return RunShow(args);
    if (command == "set") return RunSet(args);
    if (command == "restore") return RunRestore(args);
    if (command == "diff") return RunDiff(args);
    if (command == "backups") return RunBackups(args);
    if (command == "folders") return RunFolders(args);
    return UsageError("", "unknown command \"" + command + "\"");
}
