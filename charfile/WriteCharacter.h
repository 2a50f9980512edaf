#pragma once
#include <cstdint>
#include <vector>

#include "charfile/CharacterLayout.h"
#include "charfile/CharacterState.h"

namespace kestrune {

// Rebuilds the character file from the loaded image and the working state; the result has
// exactly the new file's length. Changes m_title (to the selected title entry's value),
// statMaskLow, statMaskHigh and m_layoutShift; nothing else.
std::vector<std::uint8_t> WriteCharacter(CharacterState& state);

// The same bytes without touching the state, and with the loaded side taken from `carrier`:
// every value of `state`, while the loaded image, the positions inside it, the records and
// the tail are those of `carrier`. RebuildOver(s, s) is what WriteCharacter(s) returns; two
// states with equal values give images that differ only in the bytes their images carry.
std::vector<std::uint8_t> RebuildOver(const CharacterState& state, const CharacterState& carrier);

// The title byte that the rebuild writes: the value of the selected title entry.
std::uint8_t TitleToWrite(const CharacterState& state);

// Which values the rebuilt stats block stores, and so where everything behind it lies.
layout::StatsLayout NewStatsLayout(const CharacterState& state);

}  // namespace kestrune
