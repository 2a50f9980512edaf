#pragma once
#include <cstdint>

namespace kestrune {

// The most gold a character of `level` may carry: level x 10000 on person.
constexpr std::uint32_t PersonGoldLimit(std::uint8_t level) { return std::uint32_t(level) * 10000u; }

// In the stash: (level / 10) x 50000 + 50000.
constexpr std::uint32_t StashGoldLimit(std::uint8_t level) { return std::uint32_t(level / 10) * 50000u + 50000u; }

}  // namespace kestrune
