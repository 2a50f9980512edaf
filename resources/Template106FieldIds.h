#pragma once
// Which control of the main window (template 106) shows each value of the field table: the
// one place that ties a field to a control. Plain C++, like Template106Ids.h.
#include <array>
#include <optional>

#include "editing/MainFields.h"
#include "resources/Template106Ids.h"

namespace kestrune::ids106 {

struct FieldControl {
    MainField field;
    int control;
};

// The points fields name their edits; the boxes their check boxes.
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

}  // namespace kestrune::ids106
