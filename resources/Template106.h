#pragma once
// The main window: dialog template 106 and its menu 105, with the control and command numbers.
#include "platform/ui/DialogTemplate.h"

namespace kestrune {

const DialogTemplate& Template106();
const MenuTemplate& Menu105();

namespace ids106 {
// Command buttons (the same numbers as their menu items).
inline constexpr int kOk = 1;  // hidden; Enter sends it
inline constexpr int kLoad = 1000;
inline constexpr int kSave = 1001;
inline constexpr int kRestoreBackup = 1018;
inline constexpr int kMaximizeAllStats = 1089;
inline constexpr int kMaximizeAllSkills = 1090;
inline constexpr int kMaximizeGold = 1091;
inline constexpr int kWaypointsQuests = 1092;
inline constexpr int kAlterSkills = 1093;
inline constexpr int kAlterInventory = 1180;
inline constexpr int kMiscellaneous = 1183;
inline constexpr int kExit = 1181;
inline constexpr int kHtmlHelp = 1100;  // menu item only; no handler

// Value controls.
inline constexpr int kFilePath = 1002;
inline constexpr int kName = 1003;
inline constexpr int kTitleList = 1094;
inline constexpr int kClassList = 1019;
inline constexpr int kLocationList = 1020;
inline constexpr int kHardcoreList = 1095;
inline constexpr int kLevel = 1004;
inline constexpr int kExperience = 1015;
inline constexpr int kStrength = 1005;
inline constexpr int kDexterity = 1007;
inline constexpr int kVitality = 1008;
inline constexpr int kEnergy = 1006;
inline constexpr int kGoldPerson = 1016;
inline constexpr int kGoldStash = 1017;
inline constexpr int kLife = 1010;
inline constexpr int kMaxLife = 1009;
inline constexpr int kMana = 1012;
inline constexpr int kMaxMana = 1011;
inline constexpr int kStamina = 1014;
inline constexpr int kMaxStamina = 1013;
inline constexpr int kStatPointsCheck = 1021;
inline constexpr int kStatPoints = 1023;
inline constexpr int kSkillPointsCheck = 1022;
inline constexpr int kSkillPoints = 1024;

// Hyperlink labels.
inline constexpr int kLogoLink = 1096;      // bitmap 103
inline constexpr int kFanSiteLink = 1097;   // bitmap 104
inline constexpr int kHomePageLink = 1098;  // the invitation sentence
inline constexpr int kMailLink = 1099;      // the author's name
inline constexpr int kHelpLink = 1100;      // "Read Help file"

// Resources the window uses.
inline constexpr int kLogoBitmap = 103;
inline constexpr int kSmallBitmap = 104;
inline constexpr int kMinimizedIcon = 102;
inline constexpr int kWindowIcon = 115;
}  // namespace ids106

}  // namespace kestrune
