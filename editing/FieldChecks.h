#pragma once
// What happens when a field of the main window loses the focus, after the value exchange has
// run (its result is not looked at: whatever it took is checked here), and the gold rules:
// the warning after a level or experience change, the correction after loading and
// "Maximize gold". Each check returns a verdict; nothing here shows anything.
#include <optional>

#include "charfile/CharacterState.h"
#include "editing/MainFields.h"
#include "editing/MainMessages.h"

namespace kestrune {

// The shortest name a character may have.
inline constexpr std::size_t kShortestName = 2;

// The verdict for one field that lost the focus, to be carried out in this order:
// 1. showValues: members changed, show them (ShowValues);
// 2. hardcoreRestored: m_status went back to m_loadedStatus; select entry HardcoreEntry(m_status)
//    of the hardcore list and refill the title list;
// 3. focusField (none: leave the focus where it is): move the focus to that field's control;
// 4. notice: show it;
// 5. goldWarning: the notice was the gold warning; m_goldOverLimit is already set (so checks
//    that run because of the focus move do not repeat it); call FinishGoldCorrection and show
//    the values.
struct FieldCheckResult {
    bool showValues = false;
    bool hardcoreRestored = false;
    std::optional<MainField> focusField;
    std::optional<Notice> notice;
    bool goldWarning = false;
    // The value left is refused: it stays in the state and its field, reported, and the focus
    // goes back to it (a name too short, gold above its limit).
    bool refused = false;
};

// The fields whose leaving runs the exchange and then their check: every edit but the file
// path's, and the hardcore list.
bool CheckedWhenLeft(const FieldEntry& field);

// Runs the check of `field` when it loses the focus (name, level, experience, both gold values
// and the hardcore list have one; the other fields none). Level and experience are corrected
// in the state; a gold warning sets m_goldOverLimit; the hardcore restriction restores m_status.
FieldCheckResult CheckLeftField(CharacterState& state, MainField field);

// The single steps, for callers that need them one by one.

// Fewer than 2 characters: "Character name must be at least 2 letters long."; a name that
// cannot name the character's files (NameFileProblem) gets its reason. The name stays.
std::optional<Notice> CheckName(const CharacterState& state);

// Brings m_experience within the range of m_level (experience equal to the next level's
// threshold counts as this level's). A level outside kMinLevel..kMaxLevel is left to the exchange, which has
// just refused it: nothing changes and false is returned; true otherwise.
bool KeepExperienceWithLevel(CharacterState& state);

// m_level = LevelForExperience(m_experience).
void TakeLevelFromExperience(CharacterState& state);

// Gold on person above PersonGoldLimit(m_level): the gold range message, caption
// captions::kGoldPerson.
std::optional<Notice> CheckGoldPerson(const CharacterState& state);

// Gold in stash above StashGoldLimit(m_level): the same message, caption captions::kError.
std::optional<Notice> CheckGoldStash(const CharacterState& state);

// Either gold value above its limit at m_level.
bool GoldAboveLevelLimits(const CharacterState& state);

// The gold check after a level or experience change: gold above the limits and no warning
// already under way (m_goldOverLimit clear).
bool GoldWarningNeeded(const CharacterState& state);

// "Gold values > legal values ..." with caption captions::kWarning and no icon.
Notice GoldWarningNotice();

// OnMaximizeGold: both gold values become the limits of m_level, whatever they were.
void MaximizeGold(CharacterState& state);

// The end of a gold warning or of the correction after loading: MaximizeGold, then clear
// m_goldOverLimit.
void FinishGoldCorrection(CharacterState& state);

// The correction after loading, for callers that need not show the warning before the change:
// when m_goldOverLimit is set, finishes the correction and returns the warning to show.
std::optional<Notice> CorrectGoldAfterLoading(CharacterState& state);

// Dead hardcore (kDeadHardcoreStatus) is kept only by a character loaded so: otherwise m_status goes back to
// m_loadedStatus and the hardcore message is returned.
std::optional<Notice> ApplyHardcoreRestriction(CharacterState& state);

}  // namespace kestrune
