#pragma once
#include <cstdint>
#include <vector>

#include "charfile/CharacterState.h"

namespace kestrune {

// Rebuilds the character file from the loaded image and the working state; the result has
// exactly the new file's length. Changes m_title (to the selected title entry's value),
// statMaskLow, statMaskHigh and m_layoutShift; nothing else.
std::vector<std::uint8_t> WriteCharacter(CharacterState& state);

}  // namespace kestrune
