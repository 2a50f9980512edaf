#pragma once
// The limits of a character's stats and unspent points: what loading clamps to, what the
// exchange accepts and what "Maximize all stats" sets.
#include <cstdint>

namespace kestrune {

// Strength, dexterity, vitality and energy.
inline constexpr std::uint16_t kMinAttribute = 10;
inline constexpr std::uint16_t kMaxAttribute = 9000;

// Life, mana and stamina: the current values from 0, the maxima from kMinVitalMaximum.
inline constexpr std::uint16_t kMinVitalMaximum = 10;
inline constexpr std::uint16_t kMaxVital = 8000;

// Unspent stat and skill points, when the file stores them.
inline constexpr std::uint8_t kMinPoints = 1;
inline constexpr std::uint8_t kMaxPoints = 255;

}  // namespace kestrune
