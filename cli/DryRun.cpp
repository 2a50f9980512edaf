// The changes are the change list of the loaded and the rebuilt state. What would be written
// is the save plan, the very one that set carries out, printed.
#include "cli/DryRun.h"

#include <iostream>

#include "cli/CliDialogs.h"
#include "editing/ChangeList.h"
#include "platform/files/PosixFileServices.h"
#include "saving/SavePlan.h"

namespace kestrune::cli {

namespace {

// The plan in words: each file it would copy or write, and the backup made first.
void PrintPlan(const SavePlan& plan) {
    const std::string bytes = std::to_string(plan.image.size()) + " bytes";
    for (const PlannedCopy& copy : plan.copies)
        std::cout << "Would copy " << copy.source << " to " << copy.destination << ".\n";
    switch (plan.road) {
    case SaveRoadKind::StandardOutput:
        std::cout << "Would write " << bytes << " to standard output.\n";
        return;
    case SaveRoadKind::Rename:
        std::cout << "Would write " << plan.target << " (" << bytes << ") over its copy; the old character's files stay.\n";
        return;
    case SaveRoadKind::InPlace:
    case SaveRoadKind::Out:
        std::cout << "Would write " << plan.target << " (" << bytes << ")";
        if (!plan.through.empty()) std::cout << " through the link " << plan.through;
        if (plan.backup.empty())
            std::cout << "; no backup.\n";
        else
            std::cout << " after a backup to " << plan.backup << ".\n";
        return;
    }
}

}  // namespace

int DryRun(const CharacterState& loaded, const CharacterState& edited, const SaveTarget& target) {
    CharacterState rebuilt = edited;  // the rebuild sets the title, the mask and the shift
    const SavePlan plan = PlanSave(rebuilt, SystemFileServices(), target);
    if (plan.refusal) {
        // Said as the save says it, and nothing else: the save would stop there too.
        CliDialogs().Tell(plan.refusal->text, plan.refusal->caption, plan.refusal->icon);
        return 1;
    }
    std::cout << ChangeLinesOfSave(loaded, rebuilt);
    PrintPlan(plan);
    std::cout << "Nothing was written (--dry-run).\n";
    return 0;
}

}  // namespace kestrune::cli
