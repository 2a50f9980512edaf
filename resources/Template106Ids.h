#pragma once
// The numbers of the main window: dialog template 106, its menu 105, its controls and
// commands, and the pictures it shows, and which control shows each value of the field table.
// This is their one home. Template106.cpp builds the window from them; the window and its
// tests name controls by them. The core and the tool know the values by field only.
//
// One such header per template, beside it in resources/ (Template109Ids.h for 109, ...):
// plain C++ without Qt or the dialog layer; one namespace per template (ids106, ids109, ...);
// one name per number. A menu item that runs the same command as a button uses the button's
// number.
#include <array>
#include <optional>

#include "editing/MainFields.h"

namespace kestrune::ids106 {

inline constexpr int kTemplate = 106;
inline constexpr int kMenu = 105;

// Command buttons (the same numbers as their menu items). The hidden OK button is the dialog
// layer's standard kIdOk.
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
inline constexpr int kHtmlHelp = 1100;  // menu item; the same number as the help link
inline constexpr int kUndo = 1184;      // menu items only
inline constexpr int kRedo = 1185;
inline constexpr int kReload = 1186;        // menu items only: the loaded file read again,
inline constexpr int kRecentMenu = 1187;    // and the popup of the characters loaded last
inline constexpr int kSaveAs = 1190;  // menu item only: the character written to a file of the player's choice

// Value controls.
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
inline constexpr int kStatPointsBox = 1021;  // check box "Stat points to allocate?"
inline constexpr int kSkillPointsBox = 1022;
inline constexpr int kStatPointsEdit = 1023;
inline constexpr int kSkillPointsEdit = 1024;
inline constexpr int kTitleList = 1094;
inline constexpr int kHardcoreList = 1095;

// The one place that ties a value of the field table to its control. The points fields name
// their edits; the boxes their check boxes.
struct FieldControl {
    MainField field;
    int control;
};
inline constexpr std::array<FieldControl, kMainFieldCount> kFieldControls = {{
    {MainField::FilePath, kFilePath}, {MainField::Name, kName}, {MainField::Class, kClassList},
    {MainField::Title, kTitleList}, {MainField::Location, kLocationList}, {MainField::Hardcore, kHardcoreList},
    {MainField::Level, kLevel}, {MainField::Experience, kExperience}, {MainField::Strength, kStrength},
    {MainField::Dexterity, kDexterity}, {MainField::Vitality, kVitality}, {MainField::Energy, kEnergy},
    {MainField::Life, kLife}, {MainField::MaxLife, kMaxLife}, {MainField::Mana, kMana},
    {MainField::MaxMana, kMaxMana}, {MainField::Stamina, kStamina}, {MainField::MaxStamina, kMaxStamina},
    {MainField::GoldPerson, kGoldPerson}, {MainField::GoldStash, kGoldStash},
    {MainField::StatPoints, kStatPointsEdit}, {MainField::HasStatPoints, kStatPointsBox},
    {MainField::SkillPoints, kSkillPointsEdit}, {MainField::HasSkillPoints, kSkillPointsBox},
}};

constexpr int ControlOf(MainField field) {
    for (const FieldControl& entry : kFieldControls)
        if (entry.field == field) return entry.control;
    return 0;
}

constexpr std::optional<MainField> FieldOfControl(int control) {
    for (const FieldControl& entry : kFieldControls)
        if (entry.control == control) return entry.field;
    return std::nullopt;
}

// Every field on a control of its own.
constexpr bool EachFieldOnItsOwnControl() {
    for (std::size_t f = 0; f < kMainFieldCount; ++f) {
        const int control = ControlOf(MainField(f));
        if (control == 0 || FieldOfControl(control) != MainField(f)) return false;
    }
    return true;
}
static_assert(EachFieldOnItsOwnControl(), "kFieldControls puts every field on a control of its own");

// Hyperlink labels.
inline constexpr int kLogoLink = 1096;      // bitmap kLogoBitmap
inline constexpr int kFanSiteLink = 1097;   // bitmap kSmallBitmap
inline constexpr int kHomePageLink = 1098;  // the invitation sentence
inline constexpr int kMailLink = 1099;      // the author's name
inline constexpr int kHelpLink = 1100;      // "Read Help file"

// Pictures.
inline constexpr int kLogoBitmap = 103;
inline constexpr int kSmallBitmap = 104;
inline constexpr int kMinimizedIcon = 102;
inline constexpr int kWindowIcon = 115;

}  // namespace kestrune::ids106
