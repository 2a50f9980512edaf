// The main window's commands on the working state.
#include "editing/MainCommands.h"

#include "tables/ExperienceTable.h"
#include "tables/StatLimits.h"
#include "tables/TitleTable.h"

namespace kestrune {

namespace {

// Carries out the main window's commands directly on a CharacterState. Entry and class numbers are
// checked before use, and one out of range leaves the state unchanged. Skill levels exist twice,
// in the skill table's slots and in m_skillLevels, and both skill commands write the two together.
constexpr std::uint8_t kMaxTitle = 15;

// Low bytes of the stats mask for which the file holds the point values.
bool StoresStatPoints(std::uint8_t low) { return low == 0x9F || low == 0xDF || low == 0xBF || low == 0xFF; }
// The whole byte is compared, not single bits. 0xBF and 0xFF are in both lists, so they enable
// both edits, while 0xAF enables only the skill points.
bool StoresSkillPoints(std::uint8_t low) { return low == 0xAF || low == 0xEF || low == 0xBF || low == 0xFF; }

// Any nonzero flag becomes 0, so after a call the flag is exactly 0 or 1.
bool Toggle(std::uint32_t& flag) {
    flag = flag ? 0 : 1;
    return flag == 1;
}

}  // namespace

// takeValues runs while m_classIndex still names the old class, so typed values are taken in
// before the switch.
bool ChangeClass(CharacterState& state, int selected, const std::function<void()>& takeValues) {
    if (selected < 0 || selected >= kClassCount || selected == state.m_classIndex) return false;
    if (takeValues) takeValues();
    state.m_classIndex = std::uint8_t(selected);
    return true;
}

// Reads m_titleItemData, so the title list must have been filled for the current state beforehand.
void ChooseTitle(CharacterState& state, int entry) {
    if (entry < 0 || entry >= kTitleSteps) return;
    state.m_title = state.m_titleItemData[std::size_t(entry)];
}

void ChooseHardcoreEntry(CharacterState& state, int entry) {
    if (entry < 0 || entry >= kHardcoreModeCount) return;
    state.m_status = HardcoreModeStatus(entry);
}

bool ToggleStatPoints(CharacterState& state) { return Toggle(state.m_hasStatPoints); }
bool ToggleSkillPoints(CharacterState& state) { return Toggle(state.m_hasSkillPoints); }

PointsEditsEnabled PointsEditsForMask(std::uint8_t loadedLowByte, bool enable) {
    return PointsEditsEnabled{enable && StoresStatPoints(loadedLowByte),
                              enable && StoresSkillPoints(loadedLowByte)};
}

void MaximizeAllStats(CharacterState& state) {
    state.m_strength = state.m_dexterity = state.m_vitality = state.m_energy = kMaxAttribute;
    state.m_life = state.m_maxLife = kMaxVital;
    state.m_mana = state.m_maxMana = kMaxVital;
    state.m_stamina = state.m_maxStamina = kMaxVital;
    state.m_level = kMaxLevel;
    state.m_experience = ExperienceThreshold(kMaxLevel);
    state.m_title = kMaxTitle;
    // Only the two dead states are changed; any other status is kept.
    if (state.m_status == kHasDiedStatus) state.m_status = kNeverDiedStatus;
    else if (state.m_status == kDeadHardcoreStatus) state.m_status = kLivingHardcoreStatus;
}

void MaximizeAllSkills(CharacterState& state) {
    const unsigned c = state.m_classIndex;
    if (c >= unsigned(kClassCount)) return;
    for (SkillTree& tree : EnsureSkillTable(state)[c].trees)
        for (SkillSlot& slot : tree.skills) {
            slot.level = kMaxSkillLevel;
            // The slot is raised in any case; the test keeps a file index beyond the class's row
            // from writing outside m_skillLevels.
            if (slot.fileIndex < kSkillsPerClass) state.m_skillLevels[c][slot.fileIndex] = kMaxSkillLevel;
        }
}

bool SetSkillLevel(CharacterState& state, int fileIndex, std::uint8_t level) {
    const unsigned c = state.m_classIndex;
    if (c >= unsigned(kClassCount) || fileIndex < 0 || fileIndex >= kSkillsPerClass || level > kMaxSkillLevel)
        return false;
    // The search does not stop at the first match, so every slot with this file index gets the
    // level.
    for (SkillTree& tree : EnsureSkillTable(state)[c].trees)
        for (SkillSlot& slot : tree.skills)
            if (slot.fileIndex == fileIndex) slot.level = level;
    state.m_skillLevels[c][std::size_t(fileIndex)] = level;
    return true;
}

Notice WaypointsQuestsNotice() {
    return Notice{std::string(messages::kWaypointsQuestsNotice), std::string(captions::kWarning), MessageIcon::None};
}

Notice MiscellaneousNotice() {
    return Notice{std::string(messages::kMiscellaneousNotice), std::string(captions::kWarning), MessageIcon::None};
}

}  // namespace kestrune
