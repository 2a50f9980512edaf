#pragma once
// The character as kestrune-cli show prints it: one "Label: value" line per value of the field
// table (a current value with its maximum, a points count with its box), then the skills by
// tree and the items.
#include <string>

#include "charfile/CharacterState.h"

namespace kestrune::cli {

// Without `withFileLine`, the first line ("File: PATH (N bytes)") is left out.
std::string ReadableCharacter(const CharacterState& state, bool withFileLine = true);

}  // namespace kestrune::cli
