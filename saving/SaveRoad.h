#pragma once
// Saving the loaded character, after the window's values have been taken into the state: the
// one sequence that the window and kestrune-cli both follow. The save plan (SavePlan.h) is made
// first, so that a refusal it knows comes before any question; then the loaded file is looked
// at (the game may have saved it), the question is asked for what the plan will do, the file
// is looked at again (the game may have saved while the question was up), and the plan is
// carried out (CarryOutSave.h).
#include <string>

#include "charfile/CharacterState.h"
#include "saving/CarryOutSave.h"
#include "saving/FileServices.h"
#include "saving/SaveChanges.h"
#include "saving/SaveDialogs.h"
#include "saving/SavePlan.h"

namespace kestrune {

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Stopped;
    // The loaded file had changed on disk and the player chose to load it again (nothing was
    // written; the caller loads it).
    bool reloadChosen = false;
    std::string written;  // the file that received the rebuilt character, once saved

    friend bool operator==(const SaveResult& result, SaveOutcome outcome) { return result.outcome == outcome; }
};

// Saves `state` (loaded from state.m_filePath) to `target`. With target.loadedIdentity, the
// loaded file is looked at before the question and after it whenever the save writes over it
// or copies it; a change is asked about (SaveDialogs::AskChangedOnDisk). A save in place
// reports, after its backup, how many values it changed in the file it replaced. Changes only
// what WriteCharacter changes in the state (m_title, the stats mask and m_layoutShift); the
// state keeps the loaded file's path and image. Nothing is done when no character is loaded.
// Standard output is its caller's to write (PlanSave).
SaveResult SaveCharacter(CharacterState& state, FileServices& files, SaveDialogs& dialogs,
                         const SaveTarget& target = {});

}  // namespace kestrune
