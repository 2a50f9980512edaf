#pragma once
// Saving under a changed name: the character's map files (base name + ".ma*"), its key file
// and its character file are copied under the new name, and the rebuilt character goes into
// the new character file. The old character's files are never touched, and the state keeps
// the old file's path and image.
#include "charfile/CharacterState.h"
#include "saving/SaveDialogs.h"
#include "saving/SaveRoad.h"
#include "saving/FileServices.h"

namespace kestrune {

// Renamed on success. Stopped, with one report, when the name cannot be a file name, no map
// file exists, a file of the new name exists already (nothing is copied then), or a copy or
// the write fails (the files this call made are removed again).
SaveOutcome RenameCharacter(CharacterState& state, FileServices& files, SaveDialogs& dialogs);

}  // namespace kestrune
