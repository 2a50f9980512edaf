#pragma once
#include <string>

#include "charfile/CharacterState.h"

namespace kestrune::cli {

// Reads and checks the file at `path` through the core's load road and loads it into `state` as
// the editor does (the gold correction after loading is left to the caller). On failure prints
// one line on stderr, leaves `state` as it was and returns false.
bool LoadCharacterFile(const std::string& path, CharacterState& state);

}  // namespace kestrune::cli
