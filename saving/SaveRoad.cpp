#include "saving/SaveRoad.h"

#include "messages/Captions.h"
#include "saving/SaveMessages.h"
#include "saving/SavePlan.h"

namespace kestrune {

SaveOutcome SaveCharacter(CharacterState& state, FileServices& files, SaveDialogs& dialogs) {
    if (!state.loaded()) return SaveOutcome::Stopped;
    if (!dialogs.Ask(std::string(messages::kSaveQuestion), std::string(captions::kWarning)))
        return SaveOutcome::Declined;
    return CarryOutSave(PlanSave(state, files), files, dialogs);
}

}  // namespace kestrune
