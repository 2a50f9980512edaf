// The checks that run when a field of the main window is left, and the gold rules.
#include "editing/FieldChecks.h"

#include "charfile/CharacterFileName.h"
#include "messages/MessageFormat.h"
#include "tables/ExperienceTable.h"
#include "tables/GoldLimits.h"
#include "tables/HardcoreModes.h"

namespace kestrune {

namespace {


// Serves both gold checks; they differ in the limit put into the text and in the caption.
Notice GoldRangeNotice(std::uint32_t limit, std::string_view caption) {
    return Notice{messages::Format(messages::kGoldRange, {std::to_string(limit)}), std::string(caption),
                  MessageIcon::Exclamation};
}

// The gold check that follows a level or experience change of `field`, which gets the focus.
void CheckGoldAfterChange(CharacterState& state, MainField field, FieldCheckResult& result) {
    if (!GoldWarningNeeded(state)) return;
    // The flag stays set until FinishGoldCorrection clears it. The gold itself is not changed
    // here: the caller shows the notice first.
    state.m_goldOverLimit = 1;
    result.focusField = field;
    result.notice = GoldWarningNotice();
    result.goldWarning = true;
}

}  // namespace

// Length comes first, so NameFileProblem sees just the names that are long enough, and one notice
// at most is returned.
std::optional<Notice> CheckName(const CharacterState& state) {
    if (state.m_name.size() < kShortestName)
        return Notice{std::string(messages::kNameTooShort), std::string(captions::kError), MessageIcon::Exclamation};
    // The name names the character's files, under Wine as well: refused here, before any save.
    if (auto problem = NameFileProblem(state.m_name))
        return Notice{std::move(*problem), std::string(captions::kError), MessageIcon::Exclamation};
    return std::nullopt;
}

bool KeepExperienceWithLevel(CharacterState& state) {
    const unsigned level = state.m_level;
    // Keeps the threshold lookups below to levels within the range.
    if (level < kMinLevel || level > kMaxLevel) return false;
    const std::uint32_t least = ExperienceThreshold(level);
    if (level < kMaxLevel) {
        // Experience out of range on either side drops to the level's minimum, not to the nearer
        // end. With thresholds of 500 and 1500, for example, 1500 stays, while 499 and 1501 both
        // become 500.
        if (state.m_experience < least || state.m_experience > ExperienceThreshold(level + 1))
            state.m_experience = least;
    } else if (state.m_experience < least) {
        // The highest level has no next threshold, so experience has a lower bound here and no
        // upper one.
        state.m_experience = least;
    }
    // True says that the level was usable, not that the experience changed; CheckLeftField goes on
    // to the gold check on the strength of it.
    return true;
}

void TakeLevelFromExperience(CharacterState& state) {
    state.m_level = LevelForExperience(state.m_experience);
}

std::optional<Notice> CheckGoldPerson(const CharacterState& state) {
    const std::uint32_t limit = PersonGoldLimit(state.m_level);
    // Gold equal to the limit is accepted.
    if (state.m_goldPerson <= limit) return std::nullopt;
    return GoldRangeNotice(limit, captions::kGoldPerson);
}

std::optional<Notice> CheckGoldStash(const CharacterState& state) {
    const std::uint32_t limit = StashGoldLimit(state.m_level);
    if (state.m_goldStash <= limit) return std::nullopt;
    return GoldRangeNotice(limit, captions::kError);
}

bool GoldAboveLevelLimits(const CharacterState& state) {
    return state.m_goldPerson > PersonGoldLimit(state.m_level) ||
           state.m_goldStash > StashGoldLimit(state.m_level);
}

bool GoldWarningNeeded(const CharacterState& state) {
    // A set flag ends the test before the amounts are compared.
    return state.m_goldOverLimit == 0 && GoldAboveLevelLimits(state);
}

Notice GoldWarningNotice() {
    return Notice{std::string(messages::kGoldOverLevel), std::string(captions::kWarning), MessageIcon::None};
}

void MaximizeGold(CharacterState& state) {
    // Plain assignment, with no comparison: gold below the limit is raised to it just as gold
    // above is lowered.
    state.m_goldPerson = PersonGoldLimit(state.m_level);
    state.m_goldStash = StashGoldLimit(state.m_level);
}

void FinishGoldCorrection(CharacterState& state) {
    MaximizeGold(state);
    // Cleared after both values sit at their limits, so GoldWarningNeeded stays false until the
    // gold or the level changes again.
    state.m_goldOverLimit = 0;
}

std::optional<Notice> CorrectGoldAfterLoading(CharacterState& state) {
    // The flag decides, not the amounts: gold above its limit with the flag clear is left alone.
    if (state.m_goldOverLimit == 0) return std::nullopt;
    FinishGoldCorrection(state);
    return GoldWarningNotice();
}

std::optional<Notice> ApplyHardcoreRestriction(CharacterState& state) {
    // Choosing dead hardcore for a character loaded with another status is what gets undone; other
    // statuses pass.
    if (state.m_status != kDeadHardcoreStatus || state.m_loadedStatus == kDeadHardcoreStatus) return std::nullopt;
    state.m_status = state.m_loadedStatus;
    return Notice{std::string(messages::kHardcoreRestriction), std::string(captions::kError),
                  MessageIcon::Exclamation};
}

bool CheckedWhenLeft(const FieldEntry& field) {
    // Every kind but list and check box counts as an edit. The hardcore list is let in below by
    // its id, whatever its kind.
    const bool edit = field.kind != ExchangeKind::ListIndex && field.kind != ExchangeKind::CheckBox;
    return (edit && field.id != MainField::FilePath) || field.id == MainField::Hardcore;
}

namespace {

// A value refused when its field is left: the notice, and the focus back on it.
void Refuse(FieldCheckResult& result, MainField field, std::optional<Notice> notice) {
    // A check that passed leaves the result as it was: no focus move and nothing refused.
    if (!notice) return;
    result.notice = std::move(notice);
    result.focusField = field;
    result.refused = true;
}

}  // namespace

FieldCheckResult CheckLeftField(CharacterState& state, MainField field) {
    FieldCheckResult result;
    switch (field) {
    case MainField::Name:
        Refuse(result, field, CheckName(state));
        break;
    case MainField::Level:
        result.showValues = true;
        // A level the exchange refused is reported again when it is taken next; neither the
        // experience nor the gold is changed on its account.
        if (KeepExperienceWithLevel(state)) CheckGoldAfterChange(state, field, result);
        break;
    case MainField::Experience:
        // An experience the exchange refused (above the last level's) stays in its field and is
        // reported again when it is taken next; the level does not follow it meanwhile.
        if (!FieldOf(field).range->Holds(state.m_experience)) break;
        TakeLevelFromExperience(state);
        result.showValues = true;
        CheckGoldAfterChange(state, field, result);
        break;
    case MainField::GoldPerson:
        Refuse(result, field, CheckGoldPerson(state));
        break;
    case MainField::GoldStash:
        Refuse(result, field, CheckGoldStash(state));
        break;
    case MainField::Hardcore:
        if ((result.notice = ApplyHardcoreRestriction(state))) {
            result.hardcoreRestored = true;
            result.focusField = field;
        }
        break;
    default:
        break;  // nothing beyond the exchange
    }
    return result;
}

}  // namespace kestrune
