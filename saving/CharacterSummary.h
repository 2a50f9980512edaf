#pragma once
// What tells a loaded character apart at a glance: the save folders' listing and the backups'
// each show a part of it.
#include <cstdint>
#include <string>

#include "charfile/CharacterState.h"

namespace kestrune {

struct CharacterSummary {
    std::string name;  // as the file holds it (8-bit characters)
    std::uint8_t classIndex = 0;
    std::uint8_t level = 0;
    std::uint32_t experience = 0;
    bool hardcore = false;
};

CharacterSummary SummaryOf(const CharacterState& state);

}  // namespace kestrune
