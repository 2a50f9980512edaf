// kestrune-cli set: load as the editor does, correct gold above the level's limits, apply the
// edits in order as the main window would, and save by the editor's own road.
#include <iostream>

#include "editing/FieldChecks.h"
#include "cli/ApplyEdit.h"
#include "cli/CliLoad.h"
#include "cli/CliSave.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/SetEdits.h"

namespace kestrune::cli {

int RunSet(const Args& args) {
    std::string error;
    const auto parsed = ParseSetArguments(args, error);
    if (!parsed) {
        PrintError(error);
        return 2;
    }
    if (parsed->help) {
        std::cout << SetHelp();
        return 0;
    }
    CharacterState state = NewCharacterState();
    if (!LoadCharacterFile(parsed->file, state)) return 1;
    if (const auto warning = CorrectGoldAfterLoading(state)) PrintWarning(warning->text);
    for (const bool inventory : {false, true})
        for (const Edit& edit : parsed->edits)
            if (IsInventoryEdit(edit.kind) == inventory && !ApplyEdit(state, edit)) return 2;
    return SaveFromCli(state, parsed->out);
}

}  // namespace kestrune::cli
