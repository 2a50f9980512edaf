#pragma once
// The character as kestrune-cli show prints it: one "Label: value" line per value, then the
// skills by tree and the items. set --dry-run compares two of these.
#include <string>

#include "charfile/CharacterState.h"

namespace kestrune::cli {

std::string ReadableCharacter(const CharacterState& state);

}  // namespace kestrune::cli
