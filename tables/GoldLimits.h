#pragma once
#include <cstdint>

namespace kestrune {

inline constexpr std::uint32_t kPersonGoldPerLevel = 10000;
inline constexpr std::uint32_t kStashGoldPerTenLevels = 50000;
inline constexpr std::uint32_t kStashGoldBase = 50000;

// The most gold a character of `level` may carry on person: level x kPersonGoldPerLevel.
constexpr std::uint32_t PersonGoldLimit(std::uint8_t level) { return std::uint32_t(level) * kPersonGoldPerLevel; }

// In the stash: (level / 10) x kStashGoldPerTenLevels + kStashGoldBase.
constexpr std::uint32_t StashGoldLimit(std::uint8_t level) {
    return std::uint32_t(level / 10) * kStashGoldPerTenLevels + kStashGoldBase;
}

}  // namespace kestrune
