#pragma once
// Saving the loaded character ("&Save changes"), after the window's values have been taken
// into the state: the question, then the save plan (SavePlan.h) made and carried out: a
// numbered backup and the rebuilt file put in place of the character file or, when the name
// no longer matches the file name, the character's files copied under the new name.
#include <optional>

#include "charfile/CharacterState.h"
#include "saving/CarryOutSave.h"
#include "saving/FileServices.h"
#include "saving/SaveChanges.h"
#include "saving/SaveDialogs.h"
#include "saving/SavePlan.h"

namespace kestrune {

// A save in place reports, after its backup, how many values it changed (as the question's
// details list them).
void CountChangesInReport(SavePlan& plan, const SaveChanges& changes);

// Saves `state` (loaded from state.m_filePath): the question with the changes as its details,
// then the plan carried out. Changes only what WriteCharacter changes in
// the state (m_title, the stats mask and m_layoutShift). Nothing is done when no character
// is loaded. The state keeps the loaded file's path and image after a rename too.
// `unchangedSince`, when given, is what the character file must still be when it is replaced
// (ChangedOnDisk.h); otherwise it is replaced as it is.
SaveOutcome SaveCharacter(CharacterState& state, FileServices& files, SaveDialogs& dialogs,
                          const std::optional<FileIdentity>& unchangedSince = std::nullopt);

}  // namespace kestrune
