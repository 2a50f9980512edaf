// The working state at construction, and its reset at the start of every load.
#include "charfile/CharacterState.h"

namespace kestrune {

CharacterState NewCharacterState() {
    CharacterState state;  // the member initialisers are the values at construction
    InitSkillTable(state.m_skillTable);
    return state;
}

SkillTable& EnsureSkillTable(CharacterState& state) {
    for (int c = 0; c < kClassCount && state.m_skillClassesToDecode; ++c) {
        const std::uint8_t bit = std::uint8_t(1u << c);
        if (!(state.m_skillClassesToDecode & bit)) continue;
        DecodeClassSkills(state.m_skillTable[std::size_t(c)], state.m_skillLevels[std::size_t(c)]);
        state.m_skillClassesToDecode = std::uint8_t(state.m_skillClassesToDecode & ~bit);
    }
    return state.m_skillTable;
}

void LeaveSkillTableToDecode(CharacterState& state) {
    state.m_skillClassesToDecode = (1u << kClassCount) - 1;
}

void ResetWorkingState(CharacterState& state) {
    state.m_name.clear();
    state.m_level = 0;

    state.m_experience = 0;
    state.m_strength = 0;
    state.m_dexterity = 0;
    state.m_vitality = 0;
    state.m_energy = 0;
    state.m_stamina = 0;
    state.m_maxStamina = 0;
    state.m_life = 0;
    state.m_maxLife = 0;
    state.m_mana = 0;
    state.m_maxMana = 0;
    state.m_goldPerson = 0;
    state.m_goldStash = 0;

    state.m_layoutShift = 0;

    state.m_classIndex = 0;
    state.m_title = 0;
    state.m_location = 0;  // 0 here, not the -1 of construction

    state.statMaskLow = 0;
    state.statMaskHigh = 0;

    state.m_hasStatPoints = 0;
    state.m_statPoints = 1;
    state.m_hasSkillPoints = 0;
    state.m_skillPoints = 1;

    state.m_goldOverLimit = 0;
    // The title texts are constant data (TitleTable); there is nothing to rewrite.
}

}  // namespace kestrune
