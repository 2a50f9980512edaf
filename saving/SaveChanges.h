#pragma once
// What a save changes: the working state against the character file as it is on disk now,
// listed in the save question's details and counted in the report after the save.
#include <cstddef>
#include <optional>
#include <string>

#include "charfile/CharacterState.h"
#include "saving/FileServices.h"

namespace kestrune {

struct SaveChanges {
    std::string details;               // one change a line, or why there is no list
    std::optional<std::size_t> count;  // nothing when the file on disk does not load
};

// `state` against the file at state.m_filePath.
SaveChanges ChangesOfSave(FileServices& files, const CharacterState& state);

// The report's line for `changes`: "3 values changed."; empty when they are not known.
std::string ChangeCountLine(const SaveChanges& changes);

}  // namespace kestrune
