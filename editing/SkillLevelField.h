#pragma once
// The exchange rule of one skill level edit: an 8-bit number from 0 to kMaxSkillLevel. Used
// by the skills dialog's table and by the command-line tool.
#include <cstdint>

#include "exchange/Exchange.h"
#include "tables/SkillTable.h"

namespace kestrune {

inline constexpr ExchangeRange kSkillLevelRange{0, kMaxSkillLevel};

inline ExchangeField SkillLevelField(int controlId, std::uint8_t& level) {
    return ByteField(controlId, level, kSkillLevelRange);
}

}  // namespace kestrune
