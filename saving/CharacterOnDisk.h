#pragma once
// A character file loaded only to be compared with another (the save question's changes,
// the backups and the restore preview): through the one load road, with every check, into a
// fresh working state.
#include <optional>
#include <string>

#include "charfile/CharacterState.h"
#include "saving/FileServices.h"

namespace kestrune {

struct CharacterOnDisk {
    std::optional<CharacterState> state;  // the file as loaded, before any correction
    std::string problem;                  // why it does not load: the read's reason or the refusal
};

CharacterOnDisk LoadForComparing(FileServices& files, const std::string& path);

}  // namespace kestrune
