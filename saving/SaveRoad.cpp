#include "saving/SaveRoad.h"

#include "messages/Captions.h"
#include "saving/SaveMessages.h"
#include "saving/SavePlan.h"

namespace kestrune {

void CountChangesInReport(SavePlan& plan, const SaveChanges& changes) {
    if (plan.road == SaveRoadKind::InPlace && !plan.refused())
        plan.report.text = messages::WithLine(plan.report.text, ChangeCountLine(changes));
}

SaveOutcome SaveCharacter(CharacterState& state, FileServices& files, SaveDialogs& dialogs,
                          const std::optional<FileIdentity>& unchangedSince) {
    if (!state.loaded()) return SaveOutcome::Stopped;
    const SaveChanges changes = ChangesOfSave(files, state);
    if (!dialogs.Ask(std::string(messages::kSaveQuestion), std::string(captions::kWarning), changes.details))
        return SaveOutcome::Declined;
    SaveTarget target;
    target.loadedIdentity = unchangedSince;
    SavePlan plan = PlanSave(state, files, target);
    CountChangesInReport(plan, changes);
    return CarryOutSave(plan, files, dialogs);
}

}  // namespace kestrune
