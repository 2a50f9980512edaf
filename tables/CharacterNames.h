#pragma once
// The names the main window's lists show for the class and the act town.
#include <array>
#include <string_view>

#include "tables/SkillTable.h"

namespace kestrune {

inline constexpr std::array<std::string_view, kClassCount> kClassNames = {
    "Amazon", "Sorceress", "Necromancer", "Paladin", "Barbarian"};

inline constexpr std::array<std::string_view, 4> kLocationNames = {
    "Rogue Encampment", "Lut Gholein", "Kurast Docks", "Pandemonium Fortress"};
inline constexpr int kLocationCount = int(kLocationNames.size());

}  // namespace kestrune
