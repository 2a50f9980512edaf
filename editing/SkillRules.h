#pragma once
// The rules of the skills dialog, shared with kestrune-cli: which slot a display index names,
// the texts the dialog shows for a slot (its label, the information on a focused skill, the
// caption of the frame around the trees), finding a skill by its name, and moving the 30
// levels between the display order of the dialog's edits and the slots and file order.
//
// A skill on screen has a display index k = 10 x tree + (position - 1), 0 to 29: tree 0 with
// positions 1 to 10 first, then tree 1, then tree 2.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/SkillTable.h"

namespace kestrune {

inline constexpr int kDisplaySkills = kSkillsPerClass;

// 30 levels, one per display index.
using DisplayLevels = std::array<std::uint8_t, kDisplaySkills>;
// 30 levels of one class in file order (a row of SkillLevels).
using FileLevels = std::array<std::uint8_t, kSkillsPerClass>;

struct DisplayPlace {
    int tree = 0;      // 0 to 2
    int position = 1;  // 1 to 10
};

// The tree and position that display index k (0..29) names.
constexpr DisplayPlace PlaceOfDisplayIndex(int k) { return {k / kSkillsPerTree, k % kSkillsPerTree + 1}; }

// The slot at display index k (0..29) of a class.
const SkillSlot& SlotAt(const ClassSkills& skills, int k);
SkillSlot& SlotAt(ClassSkills& skills, int k);

// A skill's label beside its level edit: "%s {%d}", the name and its required level ("Jab {1}").
std::string SkillLabel(const SkillSlot& slot);

// The caption of the frame around the trees: the class's name followed by
// " Skill Tree: Skill Name {Required Character Level}". Empty for a class outside 0..4.
std::string SkillTreeCaption(int classIndex);

// The names of the skills that the slot at display index k requires, in the order of its
// packed fields (a field naming no position 1..10 of its tree is left out).
std::vector<std::string_view> PrerequisiteNames(const ClassSkills& skills, int k);

// What the information box shows while the level edit of display index k has the focus:
// "Skill: %-30sRequired Character Level: %d\r\nPrerequisites: " followed by "None" or the
// prerequisites' names joined by "; ". The levels play no part in it.
std::string SkillInfoText(const ClassSkills& skills, int k);

// For assistive tools, whose readers would spell out the label's "{6}": a skill's name alone
// ("Multiple Shot"), and its required level and prerequisites as its description
// ("Required Character Level: 6. Prerequisites: Magic Arrow").
std::string SkillName(const SkillSlot& slot);
std::string SkillDescription(const ClassSkills& skills, int k);

// The file index (0..29) of the skill of this class called `name`, compared without regard
// to case (ASCII letters); nothing when no skill of the class has that name.
std::optional<int> FindSkillByName(const ClassSkills& skills, std::string_view name);

// The levels of the slots in display order (FillControls).
DisplayLevels LevelsInDisplayOrder(const ClassSkills& skills);

// CommitLevels: each slot's level from its display index, and the same value at the slot's
// file index of `row`. Afterwards `row` holds all 30 levels in file order.
void CommitDisplayLevels(ClassSkills& skills, FileLevels& row, const DisplayLevels& levels);

}  // namespace kestrune
