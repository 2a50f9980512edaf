// kestrune-cli set: load as the editor does, correct gold above the level's limits, apply the
// edits in order as the main window would, and save by the editor's own road.
#include <iostream>

#include "editing/ChangeList.h"
#include "editing/FieldChecks.h"
#include "cli/ApplyEdit.h"
#include "cli/CliLoad.h"
#include "cli/CliSave.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/DryRun.h"
#include "cli/SetEdits.h"

namespace kestrune::cli {

namespace {

// While the rebuilt file goes to standard output, what would be printed there goes to stderr.
class ReportsToStderr {
public:
    explicit ReportsToStderr(bool active) : m_saved(active ? std::cout.rdbuf(std::cerr.rdbuf()) : nullptr) {}
    ~ReportsToStderr() {
        if (m_saved) std::cout.rdbuf(m_saved);
    }
    ReportsToStderr(const ReportsToStderr&) = delete;
    ReportsToStderr& operator=(const ReportsToStderr&) = delete;

private:
    std::streambuf* m_saved;
};

}  // namespace

int RunSet(const Args& args) {
    std::string error;
    const auto parsed = ParseSetArguments(args, error);
    if (!parsed) return UsageError("set", error);
    if (parsed->help) {
        std::cout << SetHelp();
        return 0;
    }
    // Refused with or without --dry-run: a dry run ends as the save would.
    if (parsed->file == kStandardStream && !parsed->out)
        return UsageError("set", "a character read from standard input has no file to save to: give --out OUT (or --out -)");
    if (parsed->force && (!parsed->out || *parsed->out == kStandardStream))
        return UsageError("set", "--force goes with --out OUT: it lets a file that exists at OUT be replaced");
    const ReportsToStderr reports(parsed->out == kStandardStream && !parsed->dryRun);
    CharacterState state = NewCharacterState();
    FileIdentity read;
    if (!LoadFileArgument(parsed->file, state, &read)) return 1;
    const CharacterState loaded = state;
    if (const auto warning = CorrectGoldAfterLoading(state)) PrintWarning(warning->text);
    for (const bool inventory : {false, true})
        for (const Edit& edit : parsed->edits)
            if (IsInventoryEdit(edit.kind) == inventory && !ApplyEdit(state, edit)) return 2;
    SaveTarget target = SetTarget(parsed->out, parsed->force);
    target.loadedIdentity = read;
    if (parsed->dryRun) return DryRun(loaded, state, target);
    const int status = SaveFromCli(state, target);
    // What was saved, as the dry run lists it (saving has rebuilt `state` as the dry run does).
    if (status == 0) std::cerr << ChangeLinesOfSave(loaded, state);
    return status;
}

}  // namespace kestrune::cli
