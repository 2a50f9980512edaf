#pragma once
// Saving the loaded character ("&Save changes"), after the window's values have been taken
// into the state: the question, then either a numbered backup and the rebuilt file put in
// place of the character file, or, when the name no longer matches the file name, the
// rename road (RenameRoad.h).
#include <cstdint>
#include <optional>
#include <vector>

#include "charfile/CharacterState.h"
#include "saving/SaveDialogs.h"
#include "saving/FileServices.h"

namespace kestrune {

enum class SaveOutcome {
    Declined,  // the question was answered No: nothing was written
    Saved,     // backup made, character file replaced
    Renamed,   // the character's files copied under the new name, the new file written
    Stopped,   // a failure was reported; the character file on disk is as it was
};

// The rebuilt image of `state`, or nothing, after a report, when it would be longer than the
// largest file the editor loads (a save must never leave a file that cannot be loaded again).
std::optional<std::vector<std::uint8_t>> RebuildForSaving(CharacterState& state, SaveDialogs& dialogs);

// Saves `state` (loaded from state.m_filePath). Changes only what WriteCharacter changes in
// the state (m_title, the stats mask and m_layoutShift). Nothing is done when no character
// is loaded.
SaveOutcome SaveCharacter(CharacterState& state, FileServices& files, SaveDialogs& dialogs);

}  // namespace kestrune
