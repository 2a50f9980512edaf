#pragma once
// The commands of the main window that change several values at once, on the working state.
// The caller refreshes the controls as each comment says; nothing here shows anything.
#include <cstdint>
#include <functional>

#include "charfile/CharacterState.h"
#include "editing/MainMessages.h"
#include "tables/HardcoreModes.h"

namespace kestrune {

// The title entry that "Maximize all stats" selects.
inline constexpr int kMaximizedTitleEntry = 3;

// OnSelChangeClass: the class list now selects `selected`. The same class (or no class
// 0..4) does nothing and returns false. Otherwise calls `takeValues` (the exchange, whose
// result is not used), sets m_classIndex and returns true: refill the title list.
bool ChangeClass(CharacterState& state, int selected, const std::function<void()>& takeValues);

// OnSelChangeTitle: m_title = m_titleItemData[entry] (entries 0..3; others change nothing).
void ChooseTitle(CharacterState& state, int entry);

// OnSelChangeHardcore: m_status = HardcoreModeStatus(entry), dropping any other bits it had
// (entries 0..3; others change nothing). Refill the title list afterwards.
void ChooseHardcoreEntry(CharacterState& state, int entry);

// OnStatPointsClicked / OnSkillPointsClicked: invert the flag and return it; set the check box
// to it and enable the points edit exactly when it is true. The points value stays.
bool ToggleStatPoints(CharacterState& state);
bool ToggleSkillPoints(CharacterState& state);

// Which points edits are enabled, from the low byte of statMask as loaded: the stat points
// edit for 0x9F, 0xDF, 0xBF, 0xFF; the skill points edit for 0xAF, 0xEF, 0xBF, 0xFF; both
// disabled otherwise or when not `enable`.
struct PointsEditsEnabled {
    bool statPoints = false;   // the stat points edit
    bool skillPoints = false;  // the skill points edit

    bool operator==(const PointsEditsEnabled&) const = default;
};
PointsEditsEnabled PointsEditsForMask(std::uint8_t loadedLowByte, bool enable);

// OnMaximizeAllStats: attributes kMaxAttribute, life, mana and stamina kMaxVital (current and
// maximum), level kMaxLevel with its experience, title 15, a dead character revived (has died
// -> never died, dead hardcore -> living hardcore). Select
// title entry kMaximizedTitleEntry and hardcore entry HardcoreEntry(m_status), then show the
// values. Gold, points, class and skills stay.
void MaximizeAllStats(CharacterState& state);

// OnMaximizeAllSkills: all 30 skills of the current class to 20, in both copies (the slots of
// m_skillTable and the row of m_skillLevels). Nothing else changes; nothing to show.
void MaximizeAllSkills(CharacterState& state);

// One skill of the current class by its file index (0..kSkillsPerClass - 1) to `level`
// (0..kMaxSkillLevel), in both copies.
// Returns false, changing nothing, for an index or level outside those ranges.
bool SetSkillLevel(CharacterState& state, int fileIndex, std::uint8_t level);

// "Alter Waypoints and Quests" and "Alter Miscellaneous": a notice, caption captions::kWarning,
// no icon; nothing changes.
Notice WaypointsQuestsNotice();
Notice MiscellaneousNotice();

}  // namespace kestrune
