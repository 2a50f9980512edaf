#pragma once
// Experience per character level, and the levels' gold limits.
#include <cstdint>

namespace kestrune {

inline constexpr std::uint8_t kMinLevel = 1;
inline constexpr std::uint8_t kMaxLevel = 99;
inline constexpr std::uint32_t kMaxExperience = 3520485254u;

// The least experience of `level`; callers pass 1..99. A level outside is clamped into 1..99 (0 gives entry 1,
// above 99 entry 99), so nothing is ever read outside the table.
std::uint32_t ExperienceThreshold(unsigned level);

// The largest level in 1..99 whose threshold is at most `experience`.
std::uint8_t LevelForExperience(std::uint32_t experience);

}  // namespace kestrune
