#pragma once
// The exchange rule of one skill level edit: an 8-bit number from 0 to kMaxSkillLevel. Used
// by the skills dialog's table and by the command-line tool.
#include <cstdint>

#include "editing/MainFields.h"
#include "exchange/Exchange.h"

namespace kestrune {

inline ExchangeField SkillLevelField(int controlId, std::uint8_t& level) {
    return ByteField(controlId, level, kSkillLevels.range);
}

}  // namespace kestrune
