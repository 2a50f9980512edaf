/*
 * Fixes the numbers of the main window's controls and commands as compile-time constants, in one
 * namespace for each sort. The control numbers have gaps, such as 1018, and do not follow the
 * order of MainField: each maximum comes before its current value here but after it there. A
 * control number therefore can't be computed from a field's key and has to be looked up by name.
 */
#pragma once
// Control and command numbers of the main window (dialog 106) that the main-value rules name.
namespace kestrune::controls {

inline constexpr int kFilePath = 1002;
inline constexpr int kName = 1003;
inline constexpr int kLevel = 1004;
inline constexpr int kStrength = 1005;
inline constexpr int kEnergy = 1006;
inline constexpr int kDexterity = 1007;
inline constexpr int kVitality = 1008;
inline constexpr int kMaxLife = 1009;
inline constexpr int kLife = 1010;
inline constexpr int kMaxMana = 1011;
inline constexpr int kMana = 1012;
inline constexpr int kMaxStamina = 1013;
inline constexpr int kStamina = 1014;
inline constexpr int kExperience = 1015;
inline constexpr int kGoldPerson = 1016;
inline constexpr int kGoldStash = 1017;
inline constexpr int kClassList = 1019;
inline constexpr int kLocationList = 1020;
inline constexpr int kStatPointsBox = 1021;
inline constexpr int kSkillPointsBox = 1022;
inline constexpr int kStatPointsEdit = 1023;
inline constexpr int kSkillPointsEdit = 1024;
inline constexpr int kTitleList = 1094;
inline constexpr int kHardcoreList = 1095;

}  // namespace kestrune::controls

namespace kestrune::commands {

inline constexpr int kMaximizeAllStats = 1089;
inline constexpr int kMaximizeAllSkills = 1090;
inline constexpr int kMaximizeGold = 1091;
inline constexpr int kWaypointsQuests = 1092;
inline constexpr int kMiscellaneous = 1183;

}  // namespace kestrune::commands
